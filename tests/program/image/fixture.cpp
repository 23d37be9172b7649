#include "fixture.h"

#include "app/core/logmanager.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "tests/support/linkedstandin.h"

namespace programtest {

using MurakRobot::Program;
using MurakRobot::VarHeader;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray bytesOf(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

std::vector<uint8_t> vectorOf(const QByteArray& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

VarHeader makeHeader(int type, const QByteArray& name, int elements) {
    VarHeader h;
    h.name = name;
    h.attribute = 1;
    h.typeCode = static_cast<uint16_t>(type);
    h.elementSize = static_cast<uint16_t>(Program::elementSize(type));
    h.elementCount = static_cast<uint16_t>(elements);
    // An Int takes 4 bytes, so two elements behind the 56-byte header give 56 + 2 * 4 = 64.
    h.recordSize = VarHeader::kBytes + elements * Program::elementSize(type);
    return h;
}

void storeVariable(Program& program, int type, const QByteArray& name,
                   const std::vector<QStringList>& elements) {
    QList<QByteArray> images;
    for (const QStringList& fields : elements) {
        QByteArray image;
        ASSERT_EQ(Program::encodeValue(type, fields, image), 50001) << fields.join(',').toStdString();
        images.append(image);
    }
    ASSERT_EQ(program.storeVar(makeHeader(type, name, static_cast<int>(elements.size())), images), 50001);
}

std::unique_ptr<sim::ControllerSim> startLinkedStandIn(MurakRobot::IGeneralEthernet*& link) {
    std::unique_ptr<sim::ControllerSim> controller = testsupport::startLinkedStandIn(link);
    if (controller != nullptr) {
        controller->clearRequests();
    }
    return controller;
}

void LinkedTest::SetUp() {
    controller = startLinkedStandIn(link);
    ASSERT_NE(controller, nullptr);
}

void LinkedTest::TearDown() {
    // TearDown runs even when SetUp failed, so either pointer may be null here. The link goes
    // before the controller it talks to.
    if (link != nullptr) {
        link->Release();
    }
    if (controller != nullptr) {
        controller->stop();
    }
}

void LinkedTest::reconnect() {
    if (!link->IsConnected()) {
        link->Disconnect();
        ASSERT_EQ(link->Connect(), 50001);
    }
}

std::vector<sim::ReceivedRequest> LinkedTest::writes() const {
    std::vector<sim::ReceivedRequest> out;
    for (const auto& r : controller->requests()) {
        // Function 33 is a register write; reads carry 32.
        if (r.function == 33) {
            out.push_back(r);
        }
    }
    return out;
}

QByteArray LinkedTest::area136(uint32_t reg, size_t bytes) const {
    // Rounds up to whole registers and takes the low byte of each first: 291 bytes need 146
    // registers, and the resize drops the 292nd byte.
    const std::vector<uint16_t> words =
        controller->registers(136, reg, static_cast<uint32_t>((bytes + 1) / 2));
    QByteArray out;
    for (uint16_t w : words) {
        out.append(static_cast<char>(w & 0xFF));
        out.append(static_cast<char>(w >> 8));
    }
    out.resize(static_cast<int>(bytes));
    return out;
}

}  // namespace programtest
