#pragma once

#include <QMetaType>
#include <QVariant>

// One notification between the client application and the libraries: a type
// and six parameters. Built with type 0 and empty parameters, then filled in.
struct NotifyParam
{
    enum Type : int {
        NotifyNone = 0,
        NotifyChangeAccount = 2, // pushed: sign out, sign in with another account
        NotifyShowLoginPanel = 4, // pushed: show the sign-in panel
        NotifyQuit = 6, // pushed: quit the client
        NotifySearchNetwork = 12, // broadcast: params 1-4 are the search texts
        NotifyShowChat = 13, // broadcast: param 1 chat kind, param 2 id
        NotifyCheckAssistDisabled = 14, // broadcast: param 1 bool
        NotifyRecreateTrayIcon = 15, // broadcast
        NotifyBoardItemAdded = 22, // pushed by the page command of that name
        NotifyBoardItemRemoved = 23, // pushed by the page command of that name
        NotifyGroupSpaceOpened = 24, // pushed: param 1 group id (int), param 2 the number 2
        NotifyChangeCompany = 25, // pushed: switch to another company
        NotifyShowMainWindow = 28, // broadcast
    };

    NotifyParam() = default;
    explicit NotifyParam(int notifyType, const QVariantList &params = QVariantList());

    // Parameter 1 to 6; any other index reads an empty value and writes nothing.
    QVariant param(int index) const;
    void setParam(int index, const QVariant &value);

    int type = NotifyNone;
    QVariant param1;
    QVariant param2;
    QVariant param3;
    QVariant param4;
    QVariant param5;
    QVariant param6;
};

Q_DECLARE_METATYPE(NotifyParam)
Q_DECLARE_METATYPE(NotifyParam *)
