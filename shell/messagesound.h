#pragma once

#include <QString>

#include <functional>

class QSoundEffect;

// The new-message sound: "audio/message.wav" beside the application, played
// through Qt Multimedia. Whoever decides that a message sounds calls play();
// a test may put its own player in place to see each decision.
class MessageSound
{
public:
    using Player = std::function<void(const QString &strPath)>;

    // The sound file's absolute path, whether it exists or not.
    static QString path();
    // Plays the file when it exists and is a file; otherwise nothing.
    static void play();
    // Replaces the player; an empty one brings back the real one.
    static void setPlayer(Player player);

    // The real player's sound, made at its first play; null before.
    static QSoundEffect *effect();
    // The real player: one sound object for the process, reused.
    static void playThroughMultimedia(const QString &strPath);
};
