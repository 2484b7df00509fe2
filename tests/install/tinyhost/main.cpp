#include <shell/kinds.h>

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (toChatFrameType(KernelChatTgroup) != ChatFrameTgroup)
        return 1;
    std::puts("tiny host ok");
    return 0;
}
