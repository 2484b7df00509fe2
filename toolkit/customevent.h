#pragma once

#include <QEvent>
#include <QString>

#include <memory>

// Requests the library leaves to the host application: opening a chat, a URL,
// a web window or another main page. The library never acts on them itself;
// it posts them to the application object, whose owner handles them.
enum CustomEventCommand : int {
    CustomCmdSwitchTab = 1, // param1: FormMainTabType
    CustomCmdOpenWebview = 2, // text: the address
    CustomCmdOpenChat = 5, // param1: ChatFrameType, param2: id
    CustomCmdRemovedFromTgroup = 6, // param1: 4, param2: group id
    CustomCmdOpenUrl = 7, // flag: sign in automatically, text: URL
    CustomCmdOpenBrowser = 8, // flag: sign in automatically, text: URL
    CustomCmdOpenWindow = 12, // param1: posting web widget, text: window fields
    CustomCmdPlayWithQno = 13, // text: the page command's parameters
    CustomCmdAddGroup = 14, // param1: group id
    CustomCmdSetRemarkName = 15, // param1: posting web widget, param2: user id, text: callback id
    CustomCmdPreviewImage = 16, // text: image URL
};

// Extra data an event may own; no poster of this library attaches any.
class CustomEventExtra
{
public:
    virtual ~CustomEventExtra() = default;
};

// The application command event. Every field a constructor does not name is
// 0, false or empty.
class CustomEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 4);

    CustomEvent(int command, const QString &text);
    CustomEvent(int command, const QString &text, bool flag, int param1);
    CustomEvent(int command, int param1);
    CustomEvent(int command, int param1, const QString &text);
    CustomEvent(int command, int param1, int param2);
    CustomEvent(int command, int param1, int param2, const QString &text);
    ~CustomEvent() override;

    int command() const { return m_nCommand; }
    int param1() const { return m_nParam1; }
    int param2() const { return m_nParam2; }
    bool flag() const { return m_bFlag; }
    const QString &text() const { return m_strText; }
    CustomEventExtra *extra() const { return m_pExtra.get(); }

    // Hands the event to the application object's queue, which owns it from
    // then on. Without an application object there is nobody to serve the
    // request: the event is dropped.
    static void post(CustomEvent *pEvent);

private:
    CustomEvent(int command, int param1, int param2, bool flag, const QString &text);
    Q_DISABLE_COPY(CustomEvent)

    int m_nCommand = 0;
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    bool m_bFlag = false;
    // Kept for the record's layout, which hosts read; nothing sets them.
    [[maybe_unused]] bool m_bReserved1 = false;
    [[maybe_unused]] bool m_bReserved2 = false;
    QString m_strText;
    std::unique_ptr<CustomEventExtra> m_pExtra;
};
