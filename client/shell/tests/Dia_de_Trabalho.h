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
#include <QDir>
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>

namespace vx::test {

class Dia_de_Trabalho : public ::testing::Test {
protected:
    // configuracao: the workstation's settings file, given the test's own folder (its printers'
    // files go there); empty, the server's host alone.
    explicit Dia_de_Trabalho(QTime hora, const std::function<QString(const QDir &)> &configuracao = {})
        : relogio(QDateTime(QDate::currentDate(), hora)),
          session(QString(), 1, 1,
                  configuracao ? QStringLiteral("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=em-processo\r\n")
                                     + configuracao(QDir(pasta.path()))
                               : QString())
    {
        session.loadDemo();
    }

    QString servidor(const QString &sql) { return session.server.value(sql); }
    // The first column of every row, in the select's order.
    QStringList linhas(const QString &sql)
    {
        QStringList valores;
        for (const auto &linha : session.server.query(sql).rows)
            valores << linha[0].toString();
        return valores;
    }

    // The row of the register's list that shows numero, picked on the list's page, and the
    // form page shown again.
    static void Escolher(TfrmPadraoCadastro &janela, qint64 numero)
    {
        showPage(janela.pcPadrao, janela.tbsTabela);
        selectTextInAnyColumn(janela.DBGPadrao, QString::number(numero));
        showPage(janela.pcPadrao, janela.tbsFormulario);
    }

    // The lot ("A13701") picked in the stock balance tree the next step opens, the tree's filter
    // given the lot's number.
    void Escolher_Lote_no_Saldo(const QString &lote)
    {
        modals.expect("frmSaldos_em_Estoque", [this, lote](QWidget &saldos) {
            modals.expect("frmProcura_Saldos_em_Estoque", [lote](QWidget &filtro) {
                activate(&filtro);
                typeText(&filtro, "edtLote", lote);
                click(&filtro, "btnFiltrar");
            });
            // The balance tree asks for its filter when it becomes active.
            activate(&saldos);
            // The lot's node shows its number with seven digits.
            selectTextInAnyColumn(find<QAbstractItemView>(&saldos, "TreeSaldos_em_Estoque"),
                                  lote.left(1) + lote.mid(1).rightJustified(6, QLatin1Char('0')) + QLatin1Char(' '), true);
            click(&saldos, "btnSelecionar_Lote");
        });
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
    QTemporaryDir pasta;
    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace vx::test
