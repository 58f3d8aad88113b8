// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/url_recorder.h"
#include "ui/platform/web_links.h"

#include <QList>
#include <QTest>

using namespace lgc;

// Checks the program's built-in addresses and which addresses OpenWebPage passes on. Qt Test calls
// init and cleanup around every row, so each row gets a recorder of its own. The tests then call
// OpenWebPage and compare the recorder's list as a whole, which shows a missing, an additional or
// a changed address alike. The two tests of the built-in addresses only look at the QUrl values
// and open nothing.
class TestWebLinks : public QObject {
    Q_OBJECT

private slots:
    // Every scheme the tests hand over has a recorder, so a refused address cannot have gone
    // to a real opener unseen.
    void init() {
        recorder_ = std::make_unique<test::UrlRecorder>(
            QStringList{"http", "https", "file", "ftp", "mailto", "javascript", "x-handler"});
    }
    // Destroying the recorder here rather than in the next init ends its work with the row, also
    // when the row has failed.
    void cleanup() { recorder_.reset(); }

    void built_in_addresses_are_https_pages_on_reserved_domains_data() {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("PartnerUrl1") << PartnerUrl1();
        QTest::newRow("PartnerUrl2") << PartnerUrl2();
        QTest::newRow("PartnerUrl3") << PartnerUrl3();
        QTest::newRow("AuthorPageUrl") << AuthorPageUrl();
    }
    void built_in_addresses_are_https_pages_on_reserved_domains() {
        QFETCH(QUrl, url);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // RFC 2606 keeps these names free of real sites.
        const QString host = url.host();
        bool reserved = false;
        const QStringList domains{QStringLiteral("example.com"), QStringLiteral("example.org"),
                                  QStringLiteral("example.net")};
        for (const QString& domain : domains)
            reserved = reserved || host == domain || host.endsWith(u'.' + domain);
        QVERIFY2(reserved, qPrintable(host));
    }

    // A copy-and-paste slip would send two links to the same page.
    void each_link_has_its_own_address() {
        // Compares every pair once, six comparisons for four addresses; a new built-in address has
        // to be added here by hand.
        const QList<QUrl> urls{PartnerUrl1(), PartnerUrl2(), PartnerUrl3(), AuthorPageUrl()};
        for (qsizetype i = 0; i < urls.size(); ++i)
            for (qsizetype j = i + 1; j < urls.size(); ++j)
                QVERIFY2(urls[i] != urls[j], qPrintable(urls[i].toString()));
    }

    void web_addresses_reach_the_opener_unchanged_data() {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("PartnerUrl1") << PartnerUrl1();
        QTest::newRow("AuthorPageUrl") << AuthorPageUrl();
        QTest::newRow("plain http") << QUrl(QStringLiteral("http://example.com/"));
        QTest::newRow("query, fragment and port kept")
            << QUrl(QStringLiteral("https://example.com:8443/a/b?x=1&y=2#part"));
        // Would split or run commands if the address were pasted into a command line.
        QTest::newRow("blanks and shell characters stay in one address")
            << QUrl(QStringLiteral("https://example.com/a b;touch x|$(id)&`id`'\"?q= &r"));
        // QUrl turns scheme and host into lower case while parsing, so OpenWebPage already
        // receives "https" and "example.com"; the path keeps its capital.
        QTest::newRow("upper-case scheme is still the web")
            << QUrl(QStringLiteral("HTTPS://Example.COM/Page"));
    }
    void web_addresses_reach_the_opener_unchanged() {
        QFETCH(QUrl, url);
        OpenWebPage(url);
        QCOMPARE(recorder_->opened, QList<QUrl>{url});
    }

    void other_addresses_are_not_opened_data() {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("empty") << QUrl();
        // The bracket opens an IPv6 address and is never closed, so QUrl finds the text invalid.
        QTest::newRow("invalid") << QUrl(QStringLiteral("https://[example.com/"));
        QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/passwd"));
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://example.com/file"));
        QTest::newRow("mail") << QUrl(QStringLiteral("mailto:someone@example.com"));
        QTest::newRow("script") << QUrl(QStringLiteral("javascript:alert(1)"));
        QTest::newRow("custom scheme") << QUrl(QStringLiteral("x-handler://example.com/run"));
        // Three slashes leave the host empty and make "/etc/passwd" the path, so a look at the
        // scheme alone would let this address through.
        QTest::newRow("https without host") << QUrl(QStringLiteral("https:///etc/passwd"));
        // Without a scheme QUrl takes the whole text as a path, "example.com" included.
        QTest::newRow("relative path") << QUrl(QStringLiteral("example.com/page"));
    }
    void other_addresses_are_not_opened() {
        QFETCH(QUrl, url);
        OpenWebPage(url);
        QCOMPARE(recorder_->opened, QList<QUrl>{});
    }

    // Nothing suppresses a repeat: every click opens the page anew.
    void every_call_opens_the_page_again() {
        OpenWebPage(PartnerUrl2());
        OpenWebPage(PartnerUrl2());
        OpenWebPage(PartnerUrl3());
        OpenWebPage(PartnerUrl2());
        // The first two entries are equal on purpose: dropping a direct repeat would leave three
        // entries instead of four.
        QCOMPARE(recorder_->opened,
                 (QList<QUrl>{PartnerUrl2(), PartnerUrl2(), PartnerUrl3(), PartnerUrl2()}));
    }

private:
    std::unique_ptr<test::UrlRecorder> recorder_;
};

QTEST_MAIN(TestWebLinks)
#include "tst_web_links.moc"
