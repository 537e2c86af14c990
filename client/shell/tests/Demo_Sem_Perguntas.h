#pragma once
// The demo database as the registry-wide window checks open every window on it: its user
// logged in, every question answered as a user who clicks the default button ("Não") and
// every window shown modally closed unseen, for as long as it lives.

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"

#include <QDialog>
#include <QString>

#include <optional>

namespace vx::test {

// Answers every message "Não" and every input with Cancelar, so a window that warns about
// missing data still opens.
class RespondeTudo final : public vx::DialogBackend {
public:
    vx::Answer message(const vx::MessageRequest &) override { return vx::Answer::No; }
    std::optional<QString> input(const vx::InputRequest &) override { return std::nullopt; }
};

class Demo_Sem_Perguntas {
public:
    Demo_Sem_Perguntas() : session(QString(), 1, 1)
    {
        vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
        session.server.logIn(1, 1);
        mensagens_ = vx::setDialogBackend(&respostas_);
        modais_ = vx::setModalHook([](QWidget &) { return int(QDialog::Rejected); });
    }
    ~Demo_Sem_Perguntas()
    {
        vx::setModalHook(std::move(modais_));
        vx::setDialogBackend(mensagens_);
    }
    Demo_Sem_Perguntas(const Demo_Sem_Perguntas &) = delete;
    Demo_Sem_Perguntas &operator=(const Demo_Sem_Perguntas &) = delete;

    ClientSession session;

private:
    RespondeTudo respostas_;
    vx::DialogBackend *mensagens_ = nullptr;
    vx::ModalHook modais_;
};

} // namespace vx::test
