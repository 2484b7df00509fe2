/*
 * Checks the conversions between the number sets that stand for kinds of chat, and the id
 * announced for a chat. The conversions share one table-driven test: a row names a mapping, and
 * the test body picks the function to call by that name. Numbers outside a mapping's range are
 * rows too, and must give the none value or 0.
 */
#include "shell/kinds.h"

#include <QtTest>

class tst_Kinds : public QObject
{
    Q_OBJECT

private slots:
    void mappings_data();
    void mappings();
    void notifyIdIsFixed();
};

void tst_Kinds::mappings_data()
{
    QTest::addColumn<QString>("mapping");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    // Plain int columns let one table hold results of different enums.
    const struct
    {
        const char *mapping;
        int input;
        int expected;
    } rows[] = {
        {"kernel", 1, ChatFrameBuddy},
        {"kernel", 2, ChatFrameTgroup},
        {"kernel", 3, ChatFrameOA},
        {"kernel", 0, ChatFrameNone},
        {"kernel", 4, ChatFrameNone},
        {"kernel", -1, ChatFrameNone},
        {"object", 1, ChatFrameBuddy},
        {"object", 2, ChatFrameTgroup},
        {"object", 3, ChatFrameOA},
        {"object", 4, ChatFrameNotify},
        {"object", 5, ChatFrameNone},
        {"object", 0, ChatFrameNone},
        {"toKernel", ChatFrameBuddy, KernelChatBuddy},
        {"toKernel", ChatFrameTgroup, KernelChatTgroup},
        {"toKernel", ChatFrameOA, KernelChatOA},
        {"toKernel", ChatFrameNotify, 0},
        {"toKernel", ChatFrameNone, 0},
        {"tray", MessageTypeBuddy, ChatFrameBuddy},
        {"tray", MessageTypeFriendRequest, ChatFrameNone},
        {"tray", MessageTypeTgroup, ChatFrameTgroup},
        {"tray", MessageTypeTgroupNotify, ChatFrameNotify},
        {"tray", MessageTypeOA, ChatFrameOA},
        {"tray", 1, ChatFrameNone},
        {"tray", 9, ChatFrameNone},
    };
    // The row name joins mapping and input, as in "kernel -1", so a failure points at its case.
    for (const auto &r : rows)
        QTest::addRow("%s %d", r.mapping, r.input)
            << QString::fromLatin1(r.mapping) << r.input << r.expected;
}

void tst_Kinds::mappings()
{
    QFETCH(QString, mapping);
    QFETCH(int, input);
    QFETCH(int, expected);

    // A mapping name that matches no branch calls no function and leaves -1, so a new mapping
    // needs a branch here as well as its rows.
    int actual = -1;
    if (mapping == QLatin1String("kernel"))
        actual = toChatFrameType(input);
    else if (mapping == QLatin1String("object"))
        actual = chatObjectToChatFrameType(input);
    else if (mapping == QLatin1String("toKernel"))
        actual = toKernelChatType(static_cast<ChatFrameType>(input));
    else if (mapping == QLatin1String("tray"))
        actual = messageTypeToChatFrameType(input);
    QCOMPARE(actual, expected);
}

void tst_Kinds::notifyIdIsFixed()
{
    // For notifications the id passed in is ignored: 1 and 0 both give 9527. A group chat keeps
    // its own, so 77 stays 77.
    QCOMPARE(announcedChatId(ChatFrameNotify, 1), 9527u);
    QCOMPARE(announcedChatId(ChatFrameNotify, 0), 9527u);
    QCOMPARE(announcedChatId(ChatFrameTgroup, 77), 77u);
}

QTEST_GUILESS_MAIN(tst_Kinds)
#include "tst_kinds.moc"
