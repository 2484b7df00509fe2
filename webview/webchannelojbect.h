#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The client end of the page bridge, registered on each page's web channel as
// "ztInvoke". Pages reach its invoke slot through the injected invokeQT.
class WebChannelOjbect : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(WebChannelOjbect)

public:
    explicit WebChannelOjbect(QObject *parent = nullptr);
    ~WebChannelOjbect() override;

    // The absolute meta-method index of invoke as the web channel numbers it;
    // the bridge script sends calls to that index directly.
    int invokeMethodIndex() const;

    // The index of documentCreated, counted the same way.
    static int documentMethodIndex();
    // Called for documentCreated: no signal, so that the channel's index of
    // invoke stays what the bridge script was told.
    void setDocumentListener(std::function<void()> listener)
    {
        m_documentListener = std::move(listener);
    }

    // The bridge script with the method index filled in; given the index of
    // documentCreated too, each new main-frame document calls it first.
    static QString bridgeScript(int invokeMethodIndex, int documentMethodIndex = 0);
    // The script made to run only in the document whose bridge token that is.
    static QString forDocument(const QString &token, const QString &script);
    // A script giving the main frame document's bridge token and its origin.
    static QString documentQuery();

signals:
    // token: the calling document's own, drawn by the bridge script.
    void webChannelInvoke(
        const QString &msg, const QString &param, const QString &funID, const QString &token);

public slots:
    // Pages always send their document's token; a call made without one is
    // served, but its callback id names no document, so no answer goes back.
    void invoke(const QString &msg, const QString &param, const QString &funID,
        const QString &token = QString());
    // The main frame has come to a new document. Only the main frame's
    // document can call; what it says is no more than that it is there.
    void documentCreated();

private:
    std::function<void()> m_documentListener;
};
