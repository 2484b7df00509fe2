/*
 * Holds the data of one list row and supplies the tree view with a widget for it. Widgets come
 * from a shared pool kept by view: createItemWidget takes one out and fills it, and
 * releaseItemWidget puts it back for a later row. Attaching and detaching a row take and drop a
 * reference on its view's pool, next to the one FormTrayMessagebox holds itself.
 */
#include "shell/formtraymsgitemdata.h"

#include "kernel/kernel.h"
#include "shell/formtraymsgitem.h"
#include "toolkit/commontreeviewitemwidgetpool.h"

#include <QVector>

namespace {

struct RowLook
{
    QString strTitle;
    QString strAvatar;
};

// Works out title and avatar path before a widget is chosen, as createItemWidget searches the pool
// by both. A buddy or group without a name shows its number; an unlisted kind gets empty texts.
RowLook rowLook(MessageType eKind, unsigned uId)
{
    RowLook look;
    QString strFallback;
    switch (eKind) {
    case MessageTypeBuddy:
        look.strTitle = Util::Form::GetUniformUserDisplayName(uId);
        if (look.strTitle.isEmpty())
            look.strTitle = QString::number(uId);
        look.strAvatar = UtilAvatar::userFaceLocalPath(uId, 200);
        strFallback = QStringLiteral(":/res/avatar/avatar_user_36.png");
        break;
    case MessageTypeTgroup:
        look.strTitle = Util::Form::getTgroupDisplayName(uId);
        if (look.strTitle.isEmpty())
            look.strTitle = QString::number(uId);
        look.strAvatar = UtilAvatar::groupFaceLocalPath(uId, 110);
        strFallback = QStringLiteral(":/res/avatar/avatar_group.png");
        break;
    case MessageTypeOA:
        look.strTitle = Util::Form::getOfficialDisplayName(uId);
        look.strAvatar = UtilAvatar::officialFaceLocalPath(uId, 165);
        strFallback = QStringLiteral(":/res/avatar/official_account.png");
        break;
    case MessageTypeFriendRequest:
        look.strTitle = FormTrayMsgItem::tr("Friend requests");
        look.strAvatar = QStringLiteral(":/res/systray/news.png");
        break;
    case MessageTypeTgroupNotify:
        look.strTitle = FormTrayMsgItem::tr("Group Notification");
        look.strAvatar = QStringLiteral(":/res/systray/news.png");
        break;
    default:
        break;
    }
    // The built-in picture stands in only for an empty path; whether the file exists is not tested
    // here.
    if (look.strAvatar.isEmpty())
        look.strAvatar = strFallback;
    return look;
}

} // namespace

FormTrayMsgItemData::~FormTrayMsgItemData() = default;

CommonTreeViewItemWidgetPool &FormTrayMsgItemData::widgetPool()
{
    static CommonTreeViewItemWidgetPool s_pool;
    return s_pool;
}

void FormTrayMsgItemData::setData(MessageType kind, unsigned id, unsigned count, bool atMe)
{
    // Only stores the values. Call it before the row goes into the view, because a widget already
    // made is not updated.
    m_eKind = kind;
    m_uId = id;
    m_uCount = count;
    m_bAtMe = atMe;
}

QString FormTrayMsgItemData::countText(unsigned count)
{
    return count > 99 ? QStringLiteral("(99+)") : QStringLiteral("(%1)").arg(count);
}

int FormTrayMsgItemData::getItemHeight()
{
    // refreshItems multiplies the same constant by the row count to size the box, so the two must
    // stay in step.
    return kRowHeight;
}

QWidget *FormTrayMsgItemData::createItemWidget()
{
    QWidget *pView = getViewWidget();
    const RowLook look = rowLook(m_eKind, m_uId);
    // The list is filled anew at each showing, mostly with the same senders:
    // a cached row that shows this sender already is taken first, so that
    // neither its avatar nor its texts are made again.
    FormTrayMsgItem *pRow = nullptr;
    // Rows of other senders are held here until the search ends; put back at once, they could be
    // handed out again and the loop might not finish.
    QVector<FormTrayMsgItem *> others;
    while (QWidget *pWidget = widgetPool().takeWidget(pView)) {
        auto *pCached = qobject_cast<FormTrayMsgItem *>(pWidget);
        if (!pCached) {
            pWidget->setParent(nullptr);
            delete pWidget;
        } else if (pCached->shows(look.strAvatar, look.strTitle)) {
            pRow = pCached;
            break;
        } else {
            others.append(pCached);
        }
    }
    // Without a match any cached row will do, since setData overwrites it. If the pool held rows
    // for A and B and this one is for C, one is refilled and the other goes back.
    if (!pRow && !others.isEmpty())
        pRow = others.takeFirst();
    for (FormTrayMsgItem *pOther : qAsConst(others))
        widgetPool().putWidget(pView, pOther);
    if (!pRow)
        pRow = new FormTrayMsgItem(pView);
    pRow->setData(look.strAvatar, look.strTitle, countText(m_uCount), m_bAtMe, m_eKind);
    return pRow;
}

void FormTrayMsgItemData::releaseItemWidget(QWidget *widget)
{
    widgetPool().putWidget(getViewWidget(), widget);
}

void FormTrayMsgItemData::onAttached()
{
    // Must be matched by the release in onDetached for the same view. A row without a view takes
    // no reference.
    if (QWidget *pView = getViewWidget())
        widgetPool().addRef(pView);
}

void FormTrayMsgItemData::onDetached()
{
    if (QWidget *pView = getViewWidget())
        widgetPool().release(pView);
}
