#pragma once
// What the demo's working-day tests share: the demo database with the demo user logged in
// (another user logs in with session.logInAs), the clock held at an hour of today (the demo's
// day-dependent rows are made for today), the messages and modal windows the steps answer, the
// server's rows read back, and a row picked in a register's list as the user picks it.

#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBGrid.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QTabWidget>
#include <QTime>

#include <gtest/gtest.h>

namespace vx::test {

class Dia_de_Trabalho : public ::testing::Test {
protected:
    explicit Dia_de_Trabalho(QTime hora) : relogio(QDateTime(QDate::currentDate(), hora)) { session.loadDemo(); }

    QString servidor(const QString &sql) { return session.server.value(sql); }

    // The row of the register's list that shows numero, picked on the list's page, and the
    // form page shown again.
    static void Escolher(TfrmPadraoCadastro &janela, qint64 numero)
    {
        showPage(janela.pcPadrao, janela.tbsTabela);
        selectTextInAnyColumn(janela.DBGPadrao, QString::number(numero));
        showPage(janela.pcPadrao, janela.tbsFormulario);
    }

    // The notice of a workflow step, written in the e-mail window and sent as it stands.
    void Enviar_Aviso(const QString &assunto)
    {
        modals.expect("frmPG_Envio_EMail", [assunto](QWidget &j) {
            activate(&j);
            EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), assunto);
            click(&j, "btnEnviar");
        });
    }

    FixedClock relogio;
    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace vx::test
