/*
 * Finds the sound file anew at each play and hands its absolute path either to the replaced player
 * or to one shared sound effect. Both are function-local statics, made at first use.
 */
#include "shell/messagesound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// An empty function tests false, which is how play falls through to the real player.
MessageSound::Player &player()
{
    static MessageSound::Player current;
    return current;
}

// The effect is a child of the application object, so this pointer turns null when that object
// goes.
QPointer<QSoundEffect> &soundEffect()
{
    static QPointer<QSoundEffect> effect;
    return effect;
}

} // namespace

QString MessageSound::path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/audio/message.wav");
}

void MessageSound::play()
{
    const QFileInfo file(path());
    if (!file.exists() || !file.isFile())
        return;
    if (player())
        player()(file.absoluteFilePath());
    else
        playThroughMultimedia(file.absoluteFilePath());
}

void MessageSound::setPlayer(Player player_)
{
    player() = std::move(player_);
}

QSoundEffect *MessageSound::effect()
{
    return soundEffect();
}

void MessageSound::playThroughMultimedia(const QString &strPath)
{
    QPointer<QSoundEffect> &effect = soundEffect();
    if (!effect) {
        // It lives as long as the application; the file is decoded once.
        effect = new QSoundEffect(QCoreApplication::instance());
    }
    const QUrl source = QUrl::fromLocalFile(strPath);
    // The source is set only when it differs, so repeated plays do not load the file again.
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
}
