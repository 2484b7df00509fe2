// A host as small as can be, built against the installed package: one public
// header of each layer that has one, and two toolkit widgets made and shown.
#include <contact/contactgroup.h>
#include <conversation/formconversationitemlist.h>
#include <shell/kinds.h>
#include <toolkit/commonmessagebox.h>
#include <toolkit/commontreeview.h>
#include <webview/zbwebcombinationwidget.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (toChatFrameType(KernelChatTgroup) != ChatFrameTgroup)
        return 1;

    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    auto *pTree = new CommonTreeView(&owner);
    pTree->resize(200, 200);
    pTree->show();
    auto *pBox = new CommonMessageBox(&owner, 5);
    pBox->setContent(QStringLiteral("tiny host"), false);
    pBox->show();
    if (!pBox->boxWindow() || !pBox->boxWindow()->isVisible())
        return 2;
    delete pBox;
    std::puts("tiny host ok");
    return 0;
}
