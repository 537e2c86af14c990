#pragma once
// The fixture the purchase order tests share: a session of the given user in company 1 on
// the fixture rows, with the order menu granted and the clock fixed on 10/03/2025.

#include "client/purchasing/UfrmCO_Pedido.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Clock.h"

class PedidoCompraTeste : public ::testing::Test {
protected:
    PedidoCompraTeste(const QString &fixture, int usuario) : session(fixture, 1, usuario)
    {
        session.server.grant({"CO_Cadastro_Pedido_Compra"});
        vx::setFixedNow(QDateTime(QDate(2025, 3, 10), QTime(10, 15, 30, 250)));
    }
    ~PedidoCompraTeste() override { vx::resetNow(); }

    // The order window; above 0, showing that order alone.
    std::unique_ptr<TfrmCO_Pedido> abrir(int pedido = 0)
    {
        auto w = std::make_unique<TfrmCO_Pedido>(&session.main());
        w->ID_Pedido_Compra = pedido;
        vx::test::showWindow(w.get());
        return w;
    }

    QString servidor(const QString &sql) { return session.server.value(sql); }
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }

    vx::test::ClientSession session;
    vx::test::Messages messages;
    vx::test::Modals modals;
};
