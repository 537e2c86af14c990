// The title's histories: its finalised movements by type (an open one in no grid, a remittance
// write-off of type 7 with the write-offs), the movement's consult from a row and the message of
// an empty grid; its saved copies oldest first, each once; its bank instructions sent and
// returned in date order, a batch not sent left out.

#include "client/finance/UfrmConsulta_Movimento_Titulo.h"
#include "client/finance/UfrmFI_Titulo_Historico_de_Instrucao.h"
#include "client/finance/UfrmSnapShot_FI_Titulo.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Title 41 (00000123/01 of Forjaria, 1.000,00 of which 400,00 open) at the Banco do Brasil
// account 1/8: included by movement 80, written off in part by the remittance return 82 (type
// 7), and in the open write-off 81. Its copies: two saved by hand on 01/03 and 02/03 (the second
// saved twice) besides the fixture's own. Its instructions: remittance 90 sent on 01/03 (batch 91
// is still being made), the loose instruction batch 95 sent on 04/03 (96 not sent) and the return
// 97 processed on 02/03.
const char *const kHistoricos = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (7, 1, 'Forjaria Alfa Ltda', 'Forjaria');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança Simples'), (10, 'Carteira CR');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira - Contas a Receber', 10), (1, 8, 'Banco do Brasil', 2);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Numero_Documento,
  Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (41, 1, 1, 7, '123', '1', 123, '2024-02-01', '2024-04-01', 1, 1000, 400, 1, 8);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento) VALUES
  (80, 1, 1, 2, '2024-02-01'), (81, 1, 4, 1, '2024-03-03'), (82, 1, 7, 2, '2024-03-02');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta) VALUES
  (80, 1, 2, 1, 2), (81, 1, 4, 1, 8), (82, 1, 4, 1, 8);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (80, 1, 41, 1000, 0, 0, 0), (81, 1, 41, 400, 0, 0, 0), (82, 1, 41, 600, 5, 0, 0);
INSERT INTO SnapShot_FI_Titulo (Incl_SS_FI_Titulo, ID_Titulo, FI_Numero_Titulo, FI_Parcela_Titulo, ID_Terceiro, Titulo_Valor, Titulo_Saldo,
  ID_Empresa_Conta, ID_Conta, ID_Resp_Alteracao, Motivo_Ultima_Alteracao) VALUES
  ('2024-03-02 10:00:00', 41, '00000123', '01', 7, 1000, 400, 1, 8, 1, 'Baixa parcial'),
  ('2024-03-02 10:00:00', 41, '00000123', '01', 7, 1000, 400, 1, 8, 1, 'Baixa parcial'),
  ('2024-03-01 09:00:00', 41, '00000123', '01', 7, 1000, 1000, 1, 2, NULL, NULL);
INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES (1, 'Entrada de Título'), (2, 'Pedido de Baixa'),
  (9, 'Confirmação de Entrada');
INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Envio) VALUES (90, 1, 8, 2, '2024-03-01 10:00:00'),
  (91, 1, 8, 1, NULL);
INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES (90, 1, 1, 41, 1), (91, 1, 1, 41, 1);
INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa, Data_Envio) VALUES
  (95, 1, 8, 2, '2024-03-04 08:00:00'), (96, 1, 8, 1, NULL);
INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Titulo, ID_Instrucao_Bancaria) VALUES
  (95, 1, 41, 2), (96, 1, 41, 2);
INSERT INTO FI_Retorno_Bordero (ID_Retorno_Bordero, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria, ID_Status_Retorno_Bordero, Data_Gravacao) VALUES
  (97, 1, 41, 9, 2, '2024-03-02 07:00:00'), (98, 1, 41, 9, 1, '2024-03-05 07:00:00');
)";

class Historicos : public RegistroTeste {
protected:
    // The script holds accented text, so it is turned from UTF-8 before the base runs it; the
    // grant can follow because the base is complete by then.
    Historicos() : RegistroTeste(QString::fromUtf8(kHistoricos)) { session.server.grant({QStringLiteral("FI_Titulo")}); }

    // Opens any of the three history windows on title 41 and leaves it shown. The tests read its
    // datasets straight after, with no further call to load them.
    template <class W>
    std::unique_ptr<W> janela()
    {
        // The main window is the parent, but the pointer returned owns the window. It is destroyed
        // at the end of the test, and Qt then takes it off the parent's list of children, so it is
        // not deleted twice.
        auto w = std::make_unique<W>(&session.main());
        // The title has to be set before the window is shown: the constructor does not receive it,
        // and nothing later would tell the window which title to read.
        w->setProperty("ID_Titulo", 41);
        showWindow(w.get());
        return w;
    }

    // Expectations are registered here before the action that opens a window and verified after
    // it.
    Modals modals;
};

} // namespace

TEST_F(Historicos, Movements_ByType_OpenOnesLeftOut_ARowOpensItsMovement)
{
    // Takes the place of the consult window under its class name, so the double click has
    // something to open. It must exist before the click and stay until the check has run.
    JanelaSubstituta consulta(QStringLiteral("TfrmConsulta_Movimento_Financeiro"));
    auto w = janela<TfrmConsulta_Movimento_Titulo>();
    // The script inserts 123 and 1; the window shows them filled to eight and two digits and
    // joined by a slash.
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("00000123/01"));
    EXPECT_EQ(w->edtTerceiro->text(), QStringLiteral("Forjaria"));
    // A decimal comma and no thousands separator, unlike the usual 1.000,00.
    EXPECT_EQ(w->edtValor_Nominal->text(), QStringLiteral("1000,00"));
    EXPECT_EQ(w->edtSaldo->text(), QStringLiteral("400,00"));
    // Movement 80 is of type 1 and finalised, so it goes to the inclusions. The fixture has no
    // transfer, which leaves the next grid empty for the message checked at the end.
    EXPECT_EQ(coluna(w->cdsMovto_Incl_Alter, QStringLiteral("ID_Movimento")), QStringList{QStringLiteral("80")});
    EXPECT_TRUE(w->cdsMovto_Transferencias.isEmpty());
    // Types 4 and 7 share this grid, but 81 has status 1 and is left out. That the remaining row
    // is 82 shows that type 7 is not lost.
    EXPECT_EQ(coluna(w->cdsMovto_Baixa_Cancel, QStringLiteral("ID_Movimento")), QStringList{QStringLiteral("82")}) << "81 is still open";
    // The account comes from the movement's own item, account 8, and is shown by its description.
    EXPECT_EQ(w->dbgMovtos_de_Baixa_e_Cancelamento->textAt(0, QStringLiteral("Descr_Conta")), QStringLiteral("Banco do Brasil"));

    // A modal window holds the caller until it closes, so the check has to be registered before
    // the double click. It runs on the open window and confirms that the row's movement, 82, was
    // handed over.
    modals.expect("TfrmConsulta_Movimento_Financeiro", [](QWidget &c) { EXPECT_EQ(c.property("ID_Movimento").toInt(), 82); });
    doubleClick(w->dbgMovtos_de_Baixa_e_Cancelamento, w->dbgMovtos_de_Baixa_e_Cancelamento->model()->index(0, 0));
    modals.verify();
    messages.expect(Information, QStringLiteral("Selecione um título para exibir sua movimentação!"));
    // An empty grid has no row to point at, hence the invalid index; the window must answer with
    // the message and open nothing.
    doubleClick(w->dbgMovtos_de_Transferencia, QModelIndex());
    messages.verify();
}

TEST_F(Historicos, Copies_OldestFirst_EachOnce)
{
    auto w = janela<TfrmSnapShot_FI_Titulo>();
    const QStringList momentos = coluna(w->cdsSnapShotFI_Titulo, QStringLiteral("Incl_SS_FI_Titulo"));
    // Three rows are inserted by hand, two of them identical, so they count as two; with the copy
    // the fixture makes itself the total is 3. Without the removal of repeats it would be 4.
    ASSERT_EQ(momentos.size(), 3) << momentos.join(QLatin1Char(',')).toStdString() << " (the fixture's own copy is the third)";
    // The script inserts the copies of 2 March before that of 1 March, so this order comes from
    // sorting and not from insertion.
    EXPECT_TRUE(momentos[0].startsWith(QLatin1String("01/03/2024"))) << momentos[0].toStdString();
    EXPECT_TRUE(momentos[1].startsWith(QLatin1String("02/03/2024"))) << momentos[1].toStdString();
    EXPECT_EQ(w->dbgSnapShotFI_Titulo->textAt(0, QStringLiteral("FI_Numero_Titulo")), QStringLiteral("00000123/01"));
    // The copy keeps the account it had then, number 2; the title itself is now at account 8.
    EXPECT_EQ(w->dbgSnapShotFI_Titulo->textAt(0, QStringLiteral("Descr_Conta")), QStringLiteral("Carteira - Contas a Receber"));
    // This copy has a null user. A join that demanded a match would drop the whole row, so it must
    // come back with the name empty.
    EXPECT_EQ(w->dbgSnapShotFI_Titulo->textAt(0, QStringLiteral("Responsavel_Alteracao")), QString()) << "no user, still shown";
    EXPECT_EQ(w->dbgSnapShotFI_Titulo->textAt(1, QStringLiteral("Responsavel_Alteracao")), QStringLiteral("Usuário de Teste"));
}

TEST_F(Historicos, Instructions_SentAndReturned_InDateOrder)
{
    auto w = janela<TfrmFI_Titulo_Historico_de_Instrucao>();
    // One list gathers three sources, told apart by this code: remittance, return and loose
    // instruction, dated 1, 2 and 4 March.
    EXPECT_EQ(coluna(w->cdsFI_Titulo_Instrucao_Bancaria, QStringLiteral("ID_Tipo")),
              (QStringList{QStringLiteral("REM"), QStringLiteral("RET"), QStringLiteral("RIA")}));
    // 97 before 95 shows that the date decides and not the batch number. Batches 91 and 96 have
    // status 1 and no sending date; return 98 has a date but status 1, and stays out too.
    EXPECT_EQ(coluna(w->cdsFI_Titulo_Instrucao_Bancaria, QStringLiteral("ID_Bordero")),
              (QStringList{QStringLiteral("90"), QStringLiteral("97"), QStringLiteral("95")}));
    // The row in the middle is the return, with the description of instruction 9.
    EXPECT_EQ(w->dbgFI_Titulo_Instrucao_Bancaria->textAt(1, QStringLiteral("Descr_Instrucao_Bancaria")), QStringLiteral("Confirmação de Entrada"));
    EXPECT_EQ(w->dbgFI_Titulo_Instrucao_Bancaria->textAt(2, QStringLiteral("Descr_Conta")), QStringLiteral("Banco do Brasil"));
}
