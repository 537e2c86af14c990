// The credit analysis window: opening on the root, including with the customer's snapshot,
// the confirm checks, finalizing, the decisions with their notifications and the redraw rules.

#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmPG_Terceiro.h"
#include "client/registers/UfrmPG_Terceiro_Analise_Credito.h"
#include "client/registers/UfrmPG_Terceiro_Credito_InfComercial.h"
#include "client/registers/UfrmProcura_Responsavel_Aprovacao.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/dataset/Field.h"
#include "platform/format/Decimal.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

using namespace vx::test;

namespace {

// Root 12345678: ACME in company 1 (10) and ACME Sul in company 2 (11); 20 is another root.
// Zeca (1) is the user of the session, Ana (2) includes requests, Beto (3) is a manager.
const QString kFixture = QStringLiteral(R"(
INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (3, 'Gerência');
INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (3, 'Gerentes', 3);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade) VALUES
  (1, 'Zeca', 'zeca', 'S', NULL), (2, 'Ana', 'ana', 'S', NULL), (3, 'Beto', 'beto', 'S', 3);
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz'), (2, 'Sul');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, Limite_de_Credito, Limite_de_Credito_Diretoria,
  Limite_de_Credito_Seguradora, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda, Bloqueado_Producao) VALUES
  (10, 1, 'ACME', '12345678000190', 5000.00, 7000.00, 3000.00, 'N', 'S', 'N'),
  (11, 2, 'ACME Sul', '12345678000270', 9000.00, 9000.00, 9000.00, 'S', 'N', 'S'),
  (20, 1, 'Outro', '99999999000100', 1.00, 1.00, 1.00, 'N', 'N', 'N');
INSERT INTO PG_Status_Terceiro_Credito (ID_Status_Terceiro_Credito, Descr_Status_Terceiro_Credito) VALUES
  (1, 'Não Finalizada'), (2, 'Triagem'), (3, 'Aprovação Gerência'), (4, 'Análise de Crédito'), (6, 'Reprovada'),
  (7, 'Reprovada Final'), (8, 'Aprovação Final'), (9, 'Aprovada'), (10, 'Cancelada');
)");

// One analysis of the root: number, status, includer and management approver.
QString analise(int numero, int status, int incluinte = 2, int gerente = 3, const QString &inclusao = QStringLiteral("2016-03-01 10:00:00"))
{
    // The markers are filled in number order by the chained arg calls, and the closing semicolon
    // lets several analyses be joined with + into one script. The default date, 2016-03-01, is
    // earlier than the fixed clock, so a row stamped again by the window can be told from one left
    // alone. Type and requested limit are already valid, which leaves status, includer and
    // approver as what a test varies. A gerente of 0 is stored as 0, not as NULL.
    return QStringLiteral("INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao,"
                          " ID_Resp_Aprov_Gerencia, Data_Inclusao, Tipo_de_Analise_Credito, Limite_Solicitado) VALUES"
                          " (%1, '12345678', %2, %3, %4, '%5', 'Revisão', 1000.00);")
        .arg(numero)
        .arg(status)
        .arg(incluinte)
        .arg(gerente)
        .arg(inclusao);
}

// Shared setting of the tests: the fixture rows on the test server, a fixed time, and the expected
// dialogs. The session and the expected messages come from the base class.
class AnaliseCredito : public RegistroTeste {
protected:
    // The clock stands at 2016-03-05 14:07:09, and several expected values depend on it: the
    // stored Data_Inclusao and the split between overdue and due titles. Changing it means
    // recomputing those.
    AnaliseCredito() : RegistroTeste(kFixture), clock(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)))
    {
        // No numbered behaviour is granted here, so a test starts with an ordinary user and adds
        // 165 or 166 itself when the case needs it.
        session.server.grant({"PG_Cadastro_Terceiros"});
        // The root's records, titles and orders of every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3});
    }

    // The window as the third-party register opens it, shown.
    std::unique_ptr<TfrmPG_Terceiro_Analise_Credito> abrir(int terceiro = 10)
    {
        // Created with no parent, so the returned unique_ptr is the sole owner and the window goes
        // away at the end of the test or of the loop pass.
        auto w = vx::WindowRegistry::instance().create<TfrmPG_Terceiro_Analise_Credito>(QStringLiteral("TfrmPG_Terceiro_Analise_Credito"),
                                                                                        nullptr);
        // Has to be set before the window is shown: the root, the list and the title shown on
        // opening all hang on this customer.
        w->setProperty("ID_Terceiro", terceiro);
        showWindow(w.get());
        return w;
    }

    static vx::Field *campo(TfrmPG_Terceiro_Analise_Credito &w, const char *nome)
    {
        // The field belongs to the window's dataset and reads the current record, so the same call
        // gives another value after irPara or a reload.
        return w.cdsPG_Terceiro_Analise_Credito.fieldByName(QString::fromLatin1(nome));
    }

    static void irPara(TfrmPG_Terceiro_Analise_Credito &w, int numero)
    {
        // ASSERT_TRUE needs a void function and leaves only this helper when it fails. The calling
        // test then goes on with the record it was already on, so later failures may merely follow
        // from this one.
        ASSERT_TRUE(w.cdsPG_Terceiro_Analise_Credito.locate(QStringLiteral("ID_Terceiro_Credito"), vx::Value(qint64(numero))));
    }

    QStringList comandos(const QString &nome) const { return comandosEnviados(session.server, nome); }

    // The "toadress_list" of every e-mail sent, in order.
    QStringList destinatarios() const
    {
        // An e-mail without the tag still adds an empty entry, since captured(1) of a failed match
        // is empty. The list therefore has as many entries as commands sent, and an unexpected
        // e-mail can't go unnoticed.
        QStringList out;
        static const QRegularExpression para(QStringLiteral("<toadress_list>([^<]*)</toadress_list>"));
        for (const QString &c : comandos(QStringLiteral("email_sender")))
            out << para.match(c).captured(1);
        return out;
    }

    // A member, so that the fixed time lasts for the whole test, including the commands and
    // inserts made long after opening.
    FixedClock clock;
    Modals modals;
};

} // namespace

// Opens on ACME Sul of company 2, although the fixture's other record of the root is in company 1.
// The analyses hang on the root, not on the customer, so either record must show the same list.
TEST_F(AnaliseCredito, Opening_OnTheRootThroughTheRegistry_LastRowFilterHidden)
{
    // Inserted as 3, 5, 4 to show that the list is sorted by number and not by insertion. Analysis
    // 8 belongs to root 99999999 and must stay out; were it let in, it would also become the last
    // row.
    session.server.exec(analise(3, 9) + analise(5, 2) + analise(4, 6)
                        + "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao)"
                          " VALUES (8, '99999999', 1, 1);");
    // The expectation comes before the open call because the checks run while the dialog is up,
    // inside that call.
    modals.expect<TfrmPG_Terceiro_Analise_Credito>("TfrmPG_Terceiro_Analise_Credito", [](TfrmPG_Terceiro_Analise_Credito &w) {
        EXPECT_EQ(w.ID_Terceiro, 11);
        EXPECT_EQ(w.Raiz_CNPJ, "12345678");
        EXPECT_EQ(w.windowTitle(), "Cadastro de Análise de Crédito Terceiro - ACME Sul");
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Analise_Credito, "ID_Terceiro_Credito"), QStringList({"3", "4", "5"}));
        EXPECT_EQ(campo(w, "ID_Terceiro_Credito")->asInteger(), 5);
        EXPECT_FALSE(w.btnFiltrar->isVisible());
        EXPECT_EQ(w.edtStatus->text(), "Triagem");
        EXPECT_EQ(w.edtResp_Inclusao->text(), "Ana");
        EXPECT_EQ(w.edtResp_Aprov_Gerencia->text(), "Beto");
        // The attachment folder is named after the root, so ACME and ACME Sul share it.
        EXPECT_TRUE(w.Caminho_Download.endsWith("Anexos_Analise_de_Credito/12345678"));
        // Neither 166 nor 167: no restricted note, no commercial references; triage is not this user's.
        EXPECT_FALSE(w.dbmObs_Restrita_Analise_Credito->isVisible());
        EXPECT_FALSE(w.lblObs_Restrita->isVisible());
        EXPECT_FALSE(w.btnInformacoes_Comerciais->isEnabled());
        EXPECT_FALSE(w.grpResponsaveis->isEnabled());
    });
    // The callback prepares the window before it is shown, as the register does with the customer
    // and the title.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Analise_Credito"), &session.main(), [](QWidget &w) {
        w.setProperty("ID_Terceiro", 11);
        w.setWindowTitle(QStringLiteral("Cadastro de Análise de Crédito Terceiro - ACME Sul"));
    });
}

// Covers both sides of the rule that a root has at most one open analysis, then follows a new
// request from its first values to the saved row.
TEST_F(AnaliseCredito, Incluir_RefusedWhileAnAnalysisIsOpen_InsertedWithTheSnapshotOtherwise)
{
    session.server.exec(analise(5, 1));
    auto w = abrir();
    // These five statuses count as open: not finalized, triage, management, credit analysis and
    // final approval. The row is changed on the server for each pass, and the window must stay out
    // of editing each time.
    for (int status : {1, 2, 3, 4, 8}) {
        session.server.exec(QStringLiteral("UPDATE PG_Terceiro_Credito SET ID_Status_Terceiro_Credito = %1").arg(status));
        messages.expect(Information, "Já existe uma Análise de Crédito em Aberto para este Terceiro. Verifique!");
        click(w.get(), "btnIncluir");
        messages.verify();
        EXPECT_FALSE(w->Editando()) << status;
    }
    // The other four statuses, 6, 7, 9 and 10, are closed and don't stand in the way even
    // together. The test doesn't reload the window after this script, so the check on Incluir has
    // to look at the server and not at the row 5 loaded earlier.
    session.server.exec("DELETE FROM PG_Terceiro_Credito;" + analise(5, 6) + analise(6, 7) + analise(7, 9) + analise(9, 10));
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    EXPECT_EQ(campo(*w, "Raiz_do_CNPJ")->asString(), "12345678");
    EXPECT_EQ(campo(*w, "ID_Status_Terceiro_Credito")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "ID_Resp_Inclusao")->asInteger(), 1);
    // The lowest record of the root gives the limits and the blocks.
    EXPECT_EQ(campo(*w, "Limite_Atual")->asDecimal(), vx::Decimal(5000));
    // Record 10 has 7000 here and record 11 has 9000, so a value taken from the wrong record of
    // the root would show. The same holds for the other limits and for the two blocks, which are
    // opposite in the two records.
    EXPECT_EQ(campo(*w, "Limite_Atual_Diretoria")->asDecimal(), vx::Decimal(7000));
    EXPECT_EQ(campo(*w, "Limite_Atual_Seguradora")->asDecimal(), vx::Decimal(3000));
    EXPECT_EQ(campo(*w, "Limite_Atual_Seguradora_Negado")->asString(), "N");
    EXPECT_EQ(campo(*w, "Bloqueado_Venda_Atual")->asString(), "S");
    EXPECT_EQ(campo(*w, "Bloqueado_Producao_Atual")->asString(), "N");
    EXPECT_EQ(campo(*w, "Limite_Atual_Tomado")->asDecimal(), vx::Decimal(0)) << "no titles, orders or credit notices";
    EXPECT_TRUE(w->grpCabecalho->isEnabled());
    EXPECT_TRUE(w->grpResponsaveis->isEnabled());
    EXPECT_TRUE(w->dbcalcLimite_Solicitado->isEnabled());

    // Saved with an approver: the list then holds the user's own requests, on the new one.
    escolher(w->dbcbTipo_de_Analise_Credito, "Cliente Novo");
    // Typed with a decimal comma, as the user would; the saved value is read back further down as
    // 2500.
    replaceText(w.get(), "dbcalcLimite_Solicitado", "2500,00");
    // The picker is told who is asking (1) and the group of that hierarchy level (3, Gerentes). It
    // hands its answer back through its public members, which must be filled before accept because
    // the window reads them once the dialog has closed.
    modals.expect<TfrmProcura_Responsavel_Aprovacao>("TfrmProcura_Responsavel_Aprovacao", [](TfrmProcura_Responsavel_Aprovacao &p) {
        EXPECT_EQ(p.property("ID_Entidade").toInt(), 1);
        EXPECT_EQ(p.property("ID_Grupo_Entidade").toInt(), 3);
        p.Responsavel_Selecionado = 3;
        p.Nome_Responsavel = QStringLiteral("Beto");
        p.accept();
    });
    click(w.get(), "btnResp_Aprov_Gerencia");
    EXPECT_EQ(w->edtResp_Aprov_Gerencia->text(), "Beto");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Credito WHERE ID_Status_Terceiro_Credito = 1"), "1");
    // The number of the new analysis isn't known beforehand. Looking it up by status 1 works
    // because the other rows are all closed, which the count above confirms.
    const QString novo = servidor("SELECT ID_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Status_Terceiro_Credito = 1");
    // In SQL a NULL in a || chain makes the whole result NULL, so this one comparison also shows
    // that none of these columns was left empty.
    EXPECT_EQ(servidor("SELECT Raiz_do_CNPJ || '|' || ID_Resp_Inclusao || '|' || ID_Resp_Aprov_Gerencia || '|' || Tipo_de_Analise_Credito"
                       " || '|' || Limite_Solicitado || '|' || Limite_Atual || '|' || Bloqueado_Venda_Atual || '|' || Data_Inclusao"
                       " FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = "
                       + novo),
              "12345678|1|3|Cliente Novo|2500|5000|S|2016-03-05 14:07:09");
    // After an insert the list moves from the root to the requests included by the user, so that
    // the new one is in it whatever root it belongs to.
    EXPECT_EQ(w->Sentenca_SQL_Atual, "Select * From PG_Terceiro_Credito A Where A.ID_Resp_Inclusao = 1 Order by A.ID_Terceiro_Credito");
    EXPECT_EQ(campo(*w, "ID_Terceiro_Credito")->asString(), novo);
    EXPECT_TRUE(w->btnFinalizar->isVisible());
}

// Titles: 1 gives 1000 + 10, its NULL fine counting as zero. 2 falls due on the day itself and
// belongs to company 2, and gives 500. 3 is of another root, 4 has status 2, 5 is of species 5 and
// 8 has no balance, so they add nothing. 6, of species 4, is taken off as a credit notice of 200,
// while 7, of the same species but issued on 2012-12-31, is not.
TEST_F(AnaliseCredito, LimitTaken_OverdueAndDueTitlesPlusOrdersLessCreditNotices)
{
    // Orders: item 1 has 10 - 4 = 6 left at 100 plus 10% IPI, so 660. Item 2 is billed by pieces:
    // 5 less the 2 released by the expedition at status 2 leaves 3 at 50, so 150, with its NULL
    // rate counting as zero; the expedition at status 1 takes nothing off. Item 3 has status 2 and
    // order 2 has status 8, so both stay out. In all, 1010 + 500 + 660 + 150 - 200 = 2120.
    session.server.exec(QStringLiteral(R"(
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao, Data_Vencimento,
  Titulo_Saldo, Juros_Saldo, Multa_Saldo) VALUES
  (1, 1, 10, 1, 1, '2016-01-01', '2016-03-04', 1000.00, 10.00, NULL),
  (2, 2, 11, 2, 1, '2016-01-01', '2016-03-05', 500.00, NULL, NULL),
  (3, 1, 20, 1, 1, '2016-01-01', '2016-03-01', 300.00, 0, 0),
  (4, 1, 10, 1, 2, '2016-01-01', '2016-03-01', 700.00, 0, 0),
  (5, 1, 10, 5, 1, '2016-01-01', '2016-03-01', 800.00, 0, 0),
  (6, 1, 10, 4, 1, '2015-01-01', '2016-03-01', 200.00, 0, 0),
  (7, 1, 10, 4, 1, '2012-12-31', '2016-03-01', 100.00, 0, 0),
  (8, 1, 10, 3, 1, '2016-01-01', '2016-03-01', 0, 0, 0);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (1, 1, 10, 9), (2, 1, 10, 8);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Faturamento_por_Pecas,
  Qtde_Pecas_Item_PV, Valor_Unitario_Item_PV, Aliquota_IPI_Item_PV) VALUES
  (1, 1, 1, 1, 'N', NULL, 100.00, 10.00), (1, 2, 1, 1, 'S', 5, 50.00, NULL), (1, 3, 1, 2, 'N', NULL, 100.00, 0),
  (2, 1, 1, 1, 'N', NULL, 100.00, 0);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (1, 1, '2016-04-01', 10, 4, 1), (1, 2, '2016-04-02', NULL, NULL, 1), (1, 3, '2016-04-01', 10, 0, 1),
  (2, 1, '2016-04-01', 10, 0, 1);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_Expedicao,
  Qtde_Pecas_Liberada) VALUES (1, 1, 1, 2, '2016-04-02', 2, 2), (2, 1, 1, 2, '2016-04-02', 1, 1);
)"));
    // 1010 overdue + 500 due + (10 - 4) x 100 x 1.1 + (5 - 2) x 50 - 200 of the credit notice.
    const QString tomado = Select_Generico_Valor_Geral(TfrmPG_Terceiro_Analise_Credito::Sentenca_Limite_Tomado("12345678", QDate(2016, 3, 5)));
    // The sum comes back as text and may carry a floating-point tail, so it is rounded to two
    // places before the exact comparison. The date passed in is that of the fixed clock, which
    // lets the window's own figure below match.
    EXPECT_EQ(vx::Decimal::fromDouble(tomado.toDouble(), 2), vx::Decimal(2120)) << tomado.toStdString();
    auto w = abrir();
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campo(*w, "Limite_Atual_Tomado")->asDecimal(), vx::Decimal(2120));
    EXPECT_EQ(find<vx::DBCalcEdit>(w.get(), "dbcalcLimite_Atual_Tomado")->text(), "2.120,00");
}

// The checks stop at the first failure: type, then requested limit, then approver. Each step fills
// in what the last message asked for, so the next message shows the order.
TEST_F(AnaliseCredito, Confirm_ChecksInOrder_RequestedLimitRoundedHalfToEven)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Favor Informar o Tipo de Análise de Crédito!");
    pressKey(w->dbcalcLimite_Solicitado, Qt::Key_Return); // Enter confirms while editing
    messages.verify();
    escolher(w->dbcbTipo_de_Analise_Credito, "Revisão");
    // The limit is rounded to a whole number before it is compared with zero. 0,50 is a tie and
    // goes to the even neighbour, 0, so it is refused just like an empty box; 0,51 goes to 1 and
    // passes on to the approver check.
    for (const char *limite : {"", "0", "0,50"}) {
        replaceText(w.get(), "dbcalcLimite_Solicitado", limite);
        messages.expect(Information, "Favor Informar o Limite Solicitado!");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->Editando()) << limite;
    }
    replaceText(w.get(), "dbcalcLimite_Solicitado", "0,51");
    messages.expect(Information, "Favor Informar o Responsável pela Aprovação no Nível Gerencial!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Credito"), "0");

    // A credit analyst needs no approver.
    session.server.grant({}, {166});
    // The right was granted with the window already open and the record still in edit, so it must
    // be read at the moment of confirming.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Rounding serves the check alone; the value typed is stored unchanged.
    EXPECT_EQ(servidor("SELECT Limite_Solicitado FROM PG_Terceiro_Credito"), "0.51");
}

// The same request is finalized twice: by an ordinary user it goes to status 2, triage, and by a
// holder of 166 it skips triage and goes to status 4.
TEST_F(AnaliseCredito, Finalizar_ToCreditAnalysisForAHolderOf166_ToTriageOtherwise)
{
    struct Caso {
        bool analista;
        const char *status;
    };
    // The ordinary case must run first, because both passes use one session and the grant of 166
    // is not taken back.
    for (const Caso c : {Caso{false, "2"}, Caso{true, "4"}}) {
        // The includer is user 1, the one of the session, unlike the default of analise. The
        // button is offered here on the user's own request.
        session.server.exec("DELETE FROM PG_Terceiro_Credito;" + analise(5, 1, 1));
        if (c.analista)
            session.server.grant({}, {166});
        // Drops what the first pass sent; otherwise the second would find two status commands
        // where one is expected.
        session.server.clearRecords();
        auto w = abrir();
        ASSERT_TRUE(w->btnFinalizar->isVisible());
        messages.expect(Confirmation, "Esta Solicitação será Finalizada.\rConfirma a Operação?", Answer::Yes);
        click(w.get(), "btnFinalizar");
        messages.verify();
        EXPECT_EQ(comandos("alterar_status_analise_credito"),
                  QStringList({QStringLiteral("<alterar_status_analise_credito><id_terceiro_credito>5</id_terceiro_credito>"
                                              "<id_status_terceiro_credito>%1</id_status_terceiro_credito></alterar_status_analise_credito>")
                                   .arg(c.status)}));
        EXPECT_EQ(servidor("SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 5"), c.status);
        EXPECT_EQ(campo(*w, "ID_Status_Terceiro_Credito")->asString(), c.status) << "the record is read again";
        // Finalizing stamps the request again: the row went in with 2016-03-01 10:00:00 and now
        // carries the time of the clock.
        EXPECT_EQ(servidor("SELECT Data_Inclusao FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 5"), "2016-03-05 14:07:09");
        EXPECT_FALSE(w->btnFinalizar->isVisible());
    }
}

TEST_F(AnaliseCredito, Finalizar_FailingCheck_SendsNothingAndStaysAtStatus1)
{
    // Approver 0 must count as no approver, while type and limit are valid, so just this check can
    // fail.
    session.server.exec(analise(5, 1, 1, 0));
    auto w = abrir();
    // The question comes first and the checks follow the Yes, so the two messages are expected in
    // this order.
    messages.expect(Confirmation, "Esta Solicitação será Finalizada.\rConfirma a Operação?", Answer::Yes)
        .expect(Information, "Favor Informar o Responsável pela Aprovação no Nível Gerencial!");
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_TRUE(comandos("alterar_status_analise_credito").isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito"), "1");
    // Answering No does nothing at all.
    click(w.get(), "btnCancelar");
    // The cancel above ends whatever edit the failed attempt left behind, so an edit found after
    // this click could come only from the click itself.
    messages.expect(Confirmation, "Esta Solicitação será Finalizada.\rConfirma a Operação?", Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(comandos("alterar_status_analise_credito").isEmpty());
}

// Runs the reproval twice on the same analysis. Giving up in the e-mail dialog must leave it
// untouched in triage, and sending must lead to the notifications, then the decision.
TEST_F(AnaliseCredito, TriageReproval_ComposeDialogLocked_CancelStopsAll_SentMailsThenDecides)
{
    session.server.exec(analise(5, 2));
    session.server.grant({}, {165});
    auto w = abrir();
    EXPECT_TRUE(w->grpResponsaveis->isEnabled());
    const auto compor = [&](bool enviar, bool copiaOculta) {
        // The inner lambda copies the two flags because it runs later, when the dialog opens; by
        // then compor has returned and references to its parameters would be dangling.
        modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [=](TfrmPG_Envio_EMail &m) {
            EXPECT_EQ(m.editAssunto_EMail->text(), "Reprovação (Triagem) de Análise de Crédito N° 5 - ACME CNPJ: 12345678");
            // The box shows the names, while E_Mail_Para holds the logins that the sent commands
            // carry. Both are locked here, since the window decides who is notified.
            EXPECT_EQ(m.richEMail_Para->toPlainText(), "Ana");
            EXPECT_EQ(m.E_Mail_Para, "ana");
            EXPECT_FALSE(m.richEMail_Para->isEnabled());
            EXPECT_FALSE(m.btnMail_Para->isEnabled());
            EXPECT_EQ(m.richObservacao_Finalizado->toPlainText(),
                      "Solicitada à Reprovação da Solicitação de Análise de Crédito por " + frmMain->Nome_Entidade_Atual + "\nObservações: ");
            m.chek_ComCopiaOculta->setChecked(copiaOculta);
            click(&m, enviar ? "btnEnviar" : "btnCancelar");
        });
    };

    messages.expect(Confirmation, "Confirma a Reprovação?", Answer::Yes);
    compor(false, false);
    click(w.get(), "btnReprovar_Triagem");
    modals.verify();
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_TRUE(comandos("aprov_repr_canc_analise_credito").isEmpty());
    // Answering Yes isn't yet the decision: with the dialog cancelled, no command goes out and the
    // status is still triage.
    EXPECT_EQ(servidor("SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito"), "2");

    messages.expect(Confirmation, "Confirma a Reprovação?", Answer::Yes);
    compor(true, true);
    click(w.get(), "btnReprovar_Triagem");
    modals.verify();
    EXPECT_EQ(destinatarios(), QStringList({"zeca", "ana"})) << "the sender's blind copy first, then the includer";
    // T is the triage level and R the reproval; id_entidade is the user who decides, not the
    // includer.
    const QString decisao = QStringLiteral("<aprov_repr_canc_analise_credito><id_terceiro_credito>5</id_terceiro_credito>"
                                           "<nivel_hierarquico>T</nivel_hierarquico><aprov_repr_canc>R</aprov_repr_canc>"
                                           "<id_entidade>1</id_entidade></aprov_repr_canc_analise_credito>");
    EXPECT_EQ(comandos("aprov_repr_canc_analise_credito"), QStringList({decisao}));
    const QStringList todos = session.server.commandTexts();
    // Compares the last e-mail with the decision, so both e-mails must come before it. The pattern
    // ends in .* because a string list search matches the whole entry. With no e-mail at all the
    // index would be -1 and this would pass, which is why the recipients are checked first.
    EXPECT_LT(todos.lastIndexOf(QRegularExpression("^<email_sender>.*")), todos.indexOf(decisao)) << "the e-mail goes first";
    // The window shows the status and the name of the decider without being reopened, so it has
    // read the record again after the command.
    EXPECT_EQ(campo(*w, "ID_Status_Terceiro_Credito")->asInteger(), 6);
    EXPECT_EQ(w->edtResp_Aprov_Triagem->text(), "Zeca");
}

TEST_F(AnaliseCredito, Decisions_DoNothingWhenTheirConditionFails_RefusalIsShown)
{
    // Analysis 6 waits for the management and names user 1 as its approver; analysis 5 is in
    // triage, where the user has no right to decide.
    session.server.exec(analise(5, 2) + analise(6, 3, 2, 1));
    auto w = abrir();
    // Needed because the window opens on the last row, 6.
    irPara(*w, 5);
    // Triage without behaviour 165: the box stays closed and the handler does nothing.
    EXPECT_FALSE(w->grpResponsaveis->isEnabled());
    // The handlers are called directly because a disabled button ignores clicks, and a click would
    // never reach the condition inside the handler. No question is expected either: the condition
    // comes before the confirmation.
    w->btnAprovar_TriagemClick();
    w->btnAprovar_GerenciaClick(); // status 2 is not the management's
    EXPECT_TRUE(comandos("aprov_repr_canc_analise_credito").isEmpty());

    // The management approver approves; the server's refusal reaches the user.
    irPara(*w, 6);
    w->Redesenhar_Analise();
    EXPECT_TRUE(w->grpResponsaveis->isEnabled());
    // A prepared answer stands in for the server's usual handling. What makes it a refusal is the
    // mensagem_rejeicao element, whose text must reach the user as it is.
    session.server.reply("Geral", "aprov_repr_canc_analise_credito",
                         "<aprov_repr_canc_analise_credito><mensagem_rejeicao>Análise alterada por outro usuário.</mensagem_rejeicao>"
                         "</aprov_repr_canc_analise_credito>");
    messages.expect(Confirmation, "Confirma a Aprovação?", Answer::Yes).expect(Information, "Análise alterada por outro usuário.");
    click(w.get(), "btnAprovar_Gerencia");
    messages.verify();
    EXPECT_EQ(comandos("aprov_repr_canc_analise_credito").size(), 1);
    // After a refusal the window stays on the analysis the user was working on.
    EXPECT_EQ(campo(*w, "ID_Terceiro_Credito")->asInteger(), 6);
}

// Concluding asks for the three new limits and then for the note. Both are lacking at first, yet
// only the message about the limits appears, which fixes the order of the checks.
TEST_F(AnaliseCredito, ConcluirAnalise_NeedsTheNewLimitsAndTheNote)
{
    session.server.exec(analise(5, 4));
    session.server.grant({}, {166});
    auto w = abrir();
    ASSERT_TRUE(w->btnConcluir_Analise->isVisible());
    EXPECT_TRUE(w->dbmObs_Restrita_Analise_Credito->isVisible());
    EXPECT_TRUE(w->btnInformacoes_Comerciais->isEnabled());
    messages.expect(Information, "Favor Preencher Todas as Informações Referentes aos Novos Limites");
    click(w.get(), "btnConcluir_Analise");
    messages.verify();

    click(w.get(), "btnAlterar");
    // At status 4 an analyst edits the result of the analysis, while the header with the original
    // request stays closed.
    EXPECT_TRUE(w->grpSituacao_Apos_Analise->isEnabled());
    EXPECT_FALSE(w->grpCabecalho->isEnabled());
    for (const char *c : {"Novo_Limite", "Novo_Limite_Seguradora", "Novo_Limite_Diretoria"})
        campo(*w, c)->setAsDecimal(vx::Decimal(8000));
    click(w.get(), "btnconfirmar");
    // Confirming at this status records the user as the analyst; the row went in without one.
    EXPECT_EQ(servidor("SELECT ID_Resp_Analise_Credito || '|' || Novo_Limite FROM PG_Terceiro_Credito"), "1|8000");
    EXPECT_EQ(servidor("SELECT Data_Inclusao FROM PG_Terceiro_Credito"), "2016-03-01 10:00:00") << "only at status 1";
    messages.expect(Information, "Favor Preencher a Observação da Análise de Crédito");
    click(w.get(), "btnConcluir_Analise");
    messages.verify();

    session.server.exec("UPDATE PG_Terceiro_Credito SET Observacao_Analise_Credito = 'Bom pagador'");
    // The note was written straight to the server, so the window must reload before its check can
    // see it.
    w->Atualizar_Lista_Analises(false);
    messages.expect(Confirmation, "Esta Análise será Concluída.\rConfirma a Operação?", Answer::Yes);
    click(w.get(), "btnConcluir_Analise");
    // C is the credit analysis level and A the approval. One command is expected in all, so the
    // two refused attempts sent nothing.
    EXPECT_EQ(comandos("aprov_repr_canc_analise_credito"),
              QStringList({"<aprov_repr_canc_analise_credito><id_terceiro_credito>5</id_terceiro_credito><nivel_hierarquico>C</nivel_hierarquico>"
                           "<aprov_repr_canc>A</aprov_repr_canc><id_entidade>1</id_entidade></aprov_repr_canc_analise_credito>"}));

    // The commercial references of the analysis.
    modals.expect<TfrmPG_Terceiro_Credito_InfComercial>("TfrmPG_Terceiro_Credito_InfComercial",
                                                        [](TfrmPG_Terceiro_Credito_InfComercial &r) { EXPECT_EQ(r.ID_Terceiro_Credito, 5); });
    click(w.get(), "btnInformacoes_Comerciais");
}

// The three recipients are different people here: Ana included the request, Beto is its manager
// and Zeca its analyst.
TEST_F(AnaliseCredito, FinalReproval_NotifiesIncluderManagerAndAnalyst)
{
    // The row in FI_Parametro names user 1 as the final approver, and the final reproval button is
    // offered to that user at status 8. The UPDATE has no condition because there is just one
    // analysis.
    session.server.exec(analise(5, 8) + "UPDATE PG_Terceiro_Credito SET ID_Resp_Analise_Credito = 1;"
                        + "INSERT INTO FI_Parametro (ID_Empresa, ID_Resp_Aprov_Final_AC) VALUES (1, 1);");
    auto w = abrir();
    ASSERT_TRUE(w->btnReprovar_Final->isVisible());
    messages.expect(Confirmation, "Confirma a Reprovação?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) {
        EXPECT_EQ(m.editAssunto_EMail->text(), "Reprovação Final de Análise de Crédito N° 5 - ACME CNPJ: 12345678");
        EXPECT_EQ(m.richEMail_Para->toPlainText(), "Ana;Beto;Zeca");
        EXPECT_EQ(m.E_Mail_Para, "ana;beto;zeca");
        click(&m, "btnEnviar");
    });
    click(w.get(), "btnReprovar_Final");
    // One command goes out for each recipient, in the order of the dialog. Zeca is there as the
    // analyst and appears once; this handler doesn't tick the blind copy.
    EXPECT_EQ(destinatarios(), QStringList({"ana", "beto", "zeca"}));
    EXPECT_EQ(comandos("aprov_repr_canc_analise_credito").size(), 1);
}

TEST_F(AnaliseCredito, BlockFlags_HiddenForRequestsOfJanuaryToJune2015)
{
    // The dates sit on the edge of the period: the last second of June 2015 is still hidden and
    // the first of July is shown. The request of 2014 shows that the rule is a closed period and
    // not everything before July 2015.
    session.server.exec(analise(5, 9, 2, 3, "2015-06-30 23:59:59") + analise(6, 9, 2, 3, "2015-07-01 00:00:00")
                        + analise(7, 9, 2, 3, "2014-03-01 00:00:00"));
    auto w = abrir();
    // Nothing here asks for a redraw, so moving to another record must bring the flags up to date
    // by itself.
    for (const auto &[numero, visivel] : {std::pair{5, false}, std::pair{6, true}, std::pair{7, true}}) {
        irPara(*w, numero);
        EXPECT_EQ(w->dbcbBloqueado_Venda_Atual->isVisible(), visivel) << numero;
        EXPECT_EQ(w->dbcbBloqueado_Producao_Atual->isVisible(), visivel) << numero;
        // The caption is a separate label and has to be hidden along with its box.
        EXPECT_EQ(vx::captionLabel(w->dbcbBloqueado_Venda_Atual)->isVisible(), visivel) << numero;
    }
}

TEST_F(AnaliseCredito, Editing_OnlyAtStatus1OrByAnAnalystAtStatus4_DeleteOnlyAtStatus1)
{
    // Ana included both requests, so what is allowed below doesn't come from owning them.
    session.server.exec(analise(5, 2) + analise(6, 1));
    auto w = abrir();
    irPara(*w, 5);
    // In triage both buttons do nothing, and quietly: no message is expected, not even the
    // question before deleting.
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnExcluir");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Credito"), "2");
    irPara(*w, 6);
    // Another user's request: editable, but its boxes stay closed.
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->Editando());
    EXPECT_FALSE(w->grpCabecalho->isEnabled());
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    // Status 1 is enough to delete, even for a request of another user. The one left in the table
    // is the triage request.
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Credito"), "1");
}

// Follows the real path of the user, from the register's button to the analysis window, where the
// other tests open the window themselves.
TEST_F(AnaliseCredito, TheThirdPartyRegisterOpensItOnTheCustomer)
{
    // Completes the customer as a legal person with a type, which the common fixture leaves out.
    session.server.exec("UPDATE PG_Terceiro SET Tipo_de_Pessoa = 'J';"
                        "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1);"
                        + analise(4, 9) + analise(5, 2));
    // The two dialogs are nested: the click inside the register opens the analysis while the
    // register is still up. Both expectations must therefore be in place before the register is
    // opened.
    modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", [](TfrmPG_Terceiro &t) { click(&t, "btnAnalise_de_Credito"); });
    modals.expect<TfrmPG_Terceiro_Analise_Credito>("TfrmPG_Terceiro_Analise_Credito", [](TfrmPG_Terceiro_Analise_Credito &w) {
        EXPECT_EQ(w.ID_Terceiro, 10);
        EXPECT_EQ(w.windowTitle(), "Cadastro de Análise de Crédito Terceiro - ACME");
        EXPECT_EQ(campo(w, "ID_Terceiro_Credito")->asInteger(), 5);
    });
    vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main(), [](QWidget &w) {
        // Narrows the register to customer 10, so that the button acts on ACME and not on another
        // row.
        w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = 10"));
    });
}
