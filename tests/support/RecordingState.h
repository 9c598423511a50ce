/*
 * Turns the calls a state receives into lines of a log that the test owns, so the order of calls
 * across several states reads as one list of strings. Updates leave no line there: their times go
 * into a list of the state's own, as do the texts of key presses. Mouse moves leave no trace.
 */
#ifndef DELVORA_RECORDING_STATE_H
#define DELVORA_RECORDING_STATE_H

#include "base/GameState.h"

#include <string>
#include <vector>

/// A screen that only writes down what happens to it, into a log shared by
/// all recording states, as "name:call" (keys as "name:key+57", "name:key-57").
class RecordingState : public GameState
{
public:
    RecordingState(const std::string& name, std::vector<std::string>& log) : mName(name), mLog(log) {}

    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void pause() override { note("pause"); }
    void resume() override { note("resume"); }
    void update(unsigned long elapsedMs) override
    {
        updates.push_back(elapsedMs);
        // Asked for after the time is stored, so the update that ends the run is recorded too.
        if (shutdownOnUpdate)
            requestShutdown();
    }
    void keyPressed(const OIS::KeyEvent& e) override { note("key+" + std::to_string(e.key)); texts.push_back(e.text); }
    void keyReleased(const OIS::KeyEvent& e) override { note("key-" + std::to_string(e.key)); }
    void mouseMoved(const OIS::MouseEvent&) override {}
    void mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID id) override { note("mouse+" + std::to_string(id)); }
    void mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID id) override { note("mouse-" + std::to_string(id)); }

    std::vector<unsigned long> updates;
    std::vector<unsigned int> texts;
    bool shutdownOnUpdate = false;

private:
    void note(const std::string& what) { mLog.push_back(mName + ":" + what); }
    std::string mName;
    // Held by reference, so the log must outlive each state that writes to it.
    std::vector<std::string>& mLog;
};

#endif
