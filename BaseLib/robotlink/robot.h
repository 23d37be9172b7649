#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "robotlink/value.h"

namespace MurakRobot {

class Axis;
class BaseHighInfo;
class CmdMgr;
class Controll;
class Extra;
class HandWheel;
class IGeneralEthernet;
class ProgramMgr;
class StateMgr;
class Tool;
class Weld;
class Work;

// The root object of the controller link: owns the command manager, the link object and the
// ten area objects, and hands them out. Every program that talks to a controller makes one.
class Robot {
public:
    // Controller endpoint until the owner sets the configured one on the link object.
    static constexpr const char* kDefaultAddress = "192.168.1.10";
    static constexpr std::uint16_t kDefaultPort = 502;

    using LogHandler = std::function<void(const std::string&)>;

    // Builds the parts and enables the process-wide task thread; neither connects nor starts
    // the link's daemon.
    Robot();
    // The owner stops the task thread (releaseTaskTimer) before destroying the robot.
    virtual ~Robot();

    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    virtual CmdMgr* cmdMgr();
    // A reference to the link pointer, so that a caller sees it become null.
    virtual IGeneralEthernet*& link();
    virtual BaseHighInfo* baseHighInfo();
    virtual Axis* axis();
    virtual Controll* controll();
    virtual ProgramMgr* programMgr();
    virtual Tool* tool();
    virtual Extra* extra();
    virtual Work* work();
    virtual StateMgr* stateMgr();
    virtual Weld* weld();
    virtual HandWheel* handWheel();

#ifndef MURAK_ROBOT_SDK
    // Batch write: one command per group, in ascending group order. 50001 when all were queued,
    // 50002 when no name is writable, 50104 when a group's command cannot be built.
    int setValues(const std::map<std::string, Value>& values);
    // Reads one element of a variable from the controller (not the image) as text.
    int readValue(const std::string& name, std::uint16_t index, std::string& out);
    // The same element as the status image holds it, without an exchange: what the screen shows.
    // 50106 while the link is not up or the image is not yet the connected controller's (see
    // CmdMgr::readCurrentImage), else as readValue.
    int imageValue(const std::string& name, std::uint16_t index, std::string& out);
    // All bytes of a variable from the image, under the same rule.
    int imageBytes(const std::string& name, std::string& out);
#else
    // X (input, kind 12) and Y (output, kind 11) signals by name, through the controller's signal
    // table in area 136. Results are ResultCode values (61000 to 61002 for name failures).
    static constexpr std::uint32_t kSignalKindX = 12;
    static constexpr std::uint32_t kSignalKindY = 11;
    int findSignalRegister(std::uint32_t kind, const std::string& name, std::uint32_t& reg);
    // The number of entries the controller's table of that kind lists.
    int signalCount(std::uint32_t kind, std::uint32_t& count);
    int getXSignal(const char* name, std::uint16_t& value);
    int getYSignal(const char* name, std::uint16_t& value);
    int setXSignal(const char* name, int value);
    int setYSignal(const char* name, int value);
    int setXSignalSimu(const char* name, int value);
#endif

    // Hands the message to the log handler, when one is set; safe from any thread.
    void log(const std::string& message);
    void setLogHandler(LogHandler handler);

private:
    std::shared_ptr<CmdMgr> cmdMgr_;
    std::unique_ptr<IGeneralEthernet> linkOwner_;
    IGeneralEthernet* link_ = nullptr;
    std::shared_ptr<BaseHighInfo> baseHighInfo_;
    std::shared_ptr<Axis> axis_;
    std::shared_ptr<Controll> controll_;
    std::shared_ptr<ProgramMgr> programMgr_;
    std::shared_ptr<Tool> tool_;
    std::shared_ptr<Extra> extra_;
    std::shared_ptr<Work> work_;
    std::shared_ptr<StateMgr> stateMgr_;
    std::shared_ptr<Weld> weld_;
    std::shared_ptr<HandWheel> handWheel_;
    std::mutex logMutex_;
    LogHandler logHandler_;

#ifdef MURAK_ROBOT_SDK
    int readSignal(std::uint32_t kind, char letter, const char* name, std::uint16_t& value);
    int writeSignal(std::uint32_t kind, char letter, const char* name, std::uint32_t wordOffset,
                    std::uint16_t value);
#endif
};

#ifdef MURAK_ROBOT_SDK
// The 2-byte register image of a 16-bit number, low byte first.
std::string uint16ToBytes(std::uint16_t value);
#endif

// Plain factory functions; createRobot gives null when the robot cannot be built.
Robot* createRobot();
void destroyRobot(Robot* robot);

}  // namespace MurakRobot
