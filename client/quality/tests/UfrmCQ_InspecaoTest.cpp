// The inspection register, its search and the pending listing: the lot pick and its checks,
// the concluded inspection's lock (client and server), the conclusion stamp, the selects the
// search builds and the report's rows.

#include "client/quality/UfrmCQ_Inspecao.h"
#include "client/quality/UfrmProcura_Inspecao.h"
#include "client/quality/UrptCQ_Listagem_Inspecoes_Pendentes.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/report/PageModel.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Lots A000012 (pending inspection 1), A000013 (concluded inspection 2), A000014 (balance, no
// inspection), A000015 (no balance); inspection 3 is pending on a lot that no longer exists.
const QString kInspecaoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário de Teste', 'teste'), (5, 'Diego', 'diego');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, ID_Terceiro_Empresa_Atual) VALUES (1, 'Aços Vale Ltda', 'S', 100);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES (100, 1, 'Aços Vale', 'Aços Vale Ltda', '12345678000195');
INSERT INTO CQ_Status_Inspecao (ID_Status_Inspecao, Descricao_Status_Inspecao) VALUES (1, 'Aguardando'), (2, 'Concluída'), (3, 'Em Laboratório');
INSERT INTO CQ_Tipo_Inspecao (ID_Tipo_Inspecao, Descricao_Tipo_Inspecao) VALUES (1, 'Recebimento'), (2, 'Dimensional');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES
  (1, 'A', 12, 'CHAPA SAE 1008'), (1, 'A', 13, 'BOBINA SAE 1020'), (1, 'A', 14, 'CHAPA DC04'), (1, 'A', 15, 'TIRA SAE 1010');
INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, Observacao_Inspecao, ID_Status_Inspecao, ID_Tipo_Inspecao,
  ID_Resp_Inclusao, Data_Inclusao) VALUES
  (1, 1, 'A', 12, 'Bordas oxidadas', 1, 2, 5, '2016-01-10 08:00:00'),
  (2, 1, 'A', 13, 'Conferida', 2, 1, 5, '2016-01-20 08:00:00'),
  (3, 1, 'A', 99, 'Lote removido', 1, 1, 5, '2016-02-01 08:00:00');
)");

// Every test starts from the rows above with the right CQ_Inspecao granted, and the helpers cover
// the steps the tests share. abrir gives a register showing its opening list, lote answers the
// stock tree, and procurarConcluidas moves the register to inspection 2, the only concluded one. A
// change to the seeded rows alters the expected lists in several tests at once.
class Inspecoes : public RegistroTeste {
protected:
    Inspecoes() : RegistroTeste(kInspecaoFixture) { session.server.grant({QStringLiteral("CQ_Inspecao")}); }

    // The caller owns the window, so it is destroyed when the test body ends, before the fixture
    // and its session. It is shown before it is returned, so the tests see the state the register
    // has after opening.
    std::unique_ptr<TfrmCQ_Inspecao> abrir()
    {
        auto w = std::make_unique<TfrmCQ_Inspecao>(&session.main());
        showWindow(w.get());
        return w;
    }
    // The stock balance tree as it answers a pick (company 0: nothing picked).
    static std::function<void(QWidget &)> lote(int empresa, const char *serie, int numero, const char *saldo)
    {
        // The copy capture matters: the handler runs later, when the tree opens, after lote has
        // returned. serie and saldo are copied only as pointers, so callers must pass text that
        // lives that long, such as string literals.
        return [=](QWidget &arvore) {
            // The register must have set both flags on the tree by the time it answers; a pick
            // without them fails here.
            EXPECT_TRUE(arvore.property("Retorno_de_Lote").toBool());
            EXPECT_TRUE(arvore.property("Inspecao_de_Lote").toBool());
            arvore.setProperty("ID_Empresa", empresa);
            arvore.setProperty("Serie_Lote", QString::fromLatin1(serie));
            arvore.setProperty("ID_Lote", numero);
            arvore.setProperty("Saldo_Lote", QString::fromLatin1(saldo));
            // The four results have to be in place first, because accepting ends the dialog.
            accept(arvore);
        };
    }
    // Shows the whole table (the search by status 2 or the pending list) through the search dialog.
    void procurarConcluidas(TfrmCQ_Inspecao &w)
    {
        // The answer is registered before the click, since the dialog is modal and is answered
        // while the click is still running. Both windows have a btnFiltrar: the register's opens
        // the dialog and the dialog's runs the search.
        Modals modals;
        modals.expect<TfrmProcura_Inspecao>("frmProcura_Inspecao", [](TfrmProcura_Inspecao &p) {
            escolher(p.dblkpStatus_Inspecao, "Concluída");
            click(p.btnFiltrar);
        });
        click(&w, "btnFiltrar");
    }
};

} // namespace

TEST_F(Inspecoes, Opening_PendingInspections_RowDisplayWithLotTextDescriptionAndNames)
{
    auto w = abrir();
    // Inspections 1 and 3 have status 1 and inspection 2 has status 2. Number 3 is listed even
    // though its lot 99 has no row in CE_Lote, unlike in the printed listing further down.
    EXPECT_EQ(coluna(w->cdsCQ_Inspecao, "ID_Inspecao"), QStringList({"1", "3"}));
    // The lot text is the series letter followed by the number padded to six digits: 'A' and 12
    // give A000012.
    EXPECT_EQ(w->edtLote->text(), "A000012");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "CHAPA SAE 1008");
    // The row stores only ID_Resp_Inclusao 5; the name shown comes from CA_Entidade.
    EXPECT_EQ(w->edtResp_Inclusao->text(), "Diego");
    EXPECT_TRUE(w->edtResp_Conclusao->text().isEmpty());
    // The lot can be picked only during an inclusion: the button is off while browsing and, as the
    // stamps test shows, also during an alteration.
    EXPECT_FALSE(w->btnLote->isEnabled());
}

TEST_F(Inspecoes, LotPick_PendingNoBalanceNothingPicked_AreRefused_AGoodPickShowsTheLot)
{
    JanelaSubstituta arvore(QStringLiteral("TfrmSaldos_em_Estoque"));
    auto w = abrir();
    // The clock stands still so that the inclusion stamp read at the end can be compared to the
    // second.
    FixedClock clock(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->edtLote->text().isEmpty());
    Modals modals;
    // Lot 12 has a balance of 4.5, so only its pending inspection 1 can cause this refusal.
    modals.expect("TfrmSaldos_em_Estoque", lote(1, "A", 12, "4.5"));
    messages.expect(Information, "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade");
    click(w->btnLote);
    // Lot 15 is the reverse case: no inspection in the seed, but a balance of 0.
    modals.expect("TfrmSaldos_em_Estoque", lote(1, "A", 15, "0"));
    messages.expect(Information, "Lote deve possuir Saldo Disponível para ser inspecionado!!!");
    click(w->btnLote);
    // Closing the tree without a pick must be silent, so no message is queued for this click.
    modals.expect("TfrmSaldos_em_Estoque", [](QWidget &a) { reject(a); });
    click(w->btnLote);
    messages.verify();
    // After two refusals and one cancelled pick the new record must still have no series; a value
    // left behind could be saved with the wrong lot.
    EXPECT_TRUE(w->cdsCQ_Inspecao.fieldByName("Serie_Lote")->isNull()) << "nothing set by a refused pick";
    // Lot 14 meets both conditions, with no inspection and a balance of 3.25, so its series,
    // number and description reach the form.
    modals.expect("TfrmSaldos_em_Estoque", lote(1, "A", 14, "3.25"));
    click(w->btnLote);
    EXPECT_EQ(w->edtLote->text(), "A000014");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "CHAPA DC04");
    escolher(w->dblkpID_Tipo_Inspecao, "Recebimento");
    escolher(w->dblkpID_Status_Inspecao, "Aguardando");
    typeText(w.get(), "dbedtObservacao_Inspecao", "Riscos na superficie");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->btnLote->isEnabled());
    // The form fills in the person and the time itself: ID_Resp_Inclusao is 1, the session's user,
    // where the seeded rows have 5, and the date is the fixed clock's.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Serie_Lote || '|' || ID_Lote || '|' || ID_Resp_Inclusao || '|' || Data_Inclusao "
                       "FROM CQ_Inspecao WHERE ID_Lote = 14"),
              "1|A|14|1|2024-05-02 09:30:00");
}

TEST_F(Inspecoes, ConcludedInspection_NoAlterOrDelete_ByButtonOrKey_AndTheServerRefusesItToo)
{
    auto w = abrir();
    procurarConcluidas(*w);
    // The rest of the test acts on the current row, so it stops here unless inspection 2 is the
    // only one loaded.
    ASSERT_EQ(coluna(w->cdsCQ_Inspecao, "ID_Inspecao"), QStringList({"2"}));
    // The four messages follow the order of the actions below: alter by button, alter by Ctrl+A,
    // delete by button, delete by Ctrl+D. A shortcut that skipped the check would leave one of
    // them unanswered at verify.
    messages.expect(Information, "Status da Inspeção não permite a alteração do registro")
        .expect(Information, "Status da Inspeção não permite a alteração do registro")
        .expect(Information, "Status da Inspeção não permite a exclusão do registro")
        .expect(Information, "Status da Inspeção não permite a exclusão do registro");
    click(w.get(), "btnAlterar");
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+A")));
    click(w.get(), "btnExcluir");
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    messages.verify();
    EXPECT_FALSE(w->Editando());

    // The change goes straight to the connection without passing through the window, so a refusal
    // here can only come from the server's own rule.
    auto aplicar = [&](vx::DeltaRow linha) {
        return session.server.connection().apply({QStringLiteral("SCQ"), QStringLiteral("dspCQ_Inspecao"), 0, {std::move(linha)}});
    };
    // The first list is the row's key and the second the new values. This update tries to take
    // inspection 2 from status 2 back to 1, which would reopen it.
    const vx::ApplyResult alterar = aplicar({vx::DeltaAction::Update, {{QStringLiteral("ID_Inspecao"), vx::Value(2)}},
                                             {{QStringLiteral("ID_Status_Inspecao"), vx::Value(1)}}});
    // The count is asserted first because the next line reads errors[0], which must not be touched
    // in an empty list.
    ASSERT_EQ(alterar.errors.size(), 1u);
    EXPECT_EQ(alterar.errors[0].message, "Status da Inspeção não permite a alteração do registro");
    const vx::ApplyResult excluir = aplicar({vx::DeltaAction::Delete, {{QStringLiteral("ID_Inspecao"), vx::Value(2)}}, {}});
    ASSERT_EQ(excluir.errors.size(), 1u);
    EXPECT_EQ(excluir.errors[0].message, "Status da Inspeção não permite a exclusão do registro");
    // One query covers both refusals: the row still exists and its status is still 2.
    EXPECT_EQ(servidor("SELECT ID_Status_Inspecao FROM CQ_Inspecao WHERE ID_Inspecao = 2"), "2");
}

TEST_F(Inspecoes, Stamps_OneToTwoConcludes_OneToThreeDoesNot)
{
    FixedClock clock(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    auto w = abrir();
    // The alteration applies to inspection 1, the first row of the opening list. Only the status
    // is meant to change, so it takes the focus while the lot button and the inspection type stay
    // disabled.
    click(w.get(), "btnAlterar");
    EXPECT_EQ(w->focusWidget(), w->dblkpID_Status_Inspecao);
    EXPECT_FALSE(w->btnLote->isEnabled());
    EXPECT_FALSE(w->dblkpID_Tipo_Inspecao->isEnabled());
    escolher(w->dblkpID_Status_Inspecao, "Em Laboratório");
    click(w.get(), "btnconfirmar");
    // IFNULL is needed because joining a NULL with || makes the whole text NULL. The dash shows
    // that going from 1 to 3 records who altered the row but nobody as having concluded it.
    EXPECT_EQ(servidor("SELECT ID_Status_Inspecao || '|' || ID_Resp_Alteracao || '|' || IFNULL(ID_Resp_Conclusao, '-') FROM CQ_Inspecao "
                       "WHERE ID_Inspecao = 1"),
              "3|1|-");
    // The status is put back directly in the database, so the second half starts again from 1 with
    // no conclusion recorded. The new window is opened afterwards so that it loads this state.
    session.server.exec(QStringLiteral("UPDATE CQ_Inspecao SET ID_Status_Inspecao = 1 WHERE ID_Inspecao = 1;"));
    auto outra = abrir();
    pressKeys(outra.get(), QKeySequence(QStringLiteral("Ctrl+A")));
    escolher(outra->dblkpID_Status_Inspecao, "Concluída");
    pressKeys(outra.get(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(outra->Editando());
    // Going from 1 to 2 stamps the conclusion with the session's user and the fixed time. This
    // half works with Ctrl+A and Ctrl+S, so the shortcuts must lead to the same stamp as the
    // buttons.
    EXPECT_EQ(servidor("SELECT ID_Resp_Conclusao || '|' || Data_Conclusao FROM CQ_Inspecao WHERE ID_Inspecao = 1"), "1|2024-05-02 09:30:00");
}

TEST_F(Inspecoes, Search_NeedsACriterion_BuildsTheSelect_ClosedWithoutFilteringShowsThePendingAgain)
{
    auto w = abrir();
    // The dialog is shown directly rather than through the register, so its Sentenca_SQL can be
    // read after the search.
    TfrmProcura_Inspecao p(w.get());
    showWindow(&p);
    // A start date alone does not count as a criterion: the search is refused, the dialog stays
    // open and the focus goes to the lot.
    p.dtpInclusao_Inicial->setDate(QDate(2016, 1, 1));
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(p.btnFiltrar);
    messages.verify();
    EXPECT_EQ(p.focusWidget(), p.edtLote);
    EXPECT_TRUE(p.isVisible());
    p.dtpInclusao_Final->setDate(QDate(2016, 1, 31));
    typeText(p.edtLote, "9x");
    click(p.btnFiltrar);
    // The end of the range carries 23:59:59 so that inspections included during 31 January are
    // found too. The text 9x is dropped without a message because the two dates are criterion
    // enough.
    EXPECT_EQ(p.Sentenca_SQL, "Select * From CQ_Inspecao Where ID_Empresa = 1 and Data_Inclusao >= '20160101' and "
                              "Data_Inclusao <= '20160131 23:59:59'")
        << "an invalid lot adds no lot condition";

    TfrmProcura_Inspecao q(w.get());
    showWindow(&q);
    // The lot is split into an upper-case series and a number, so a12 gives Serie_Lote 'A' and
    // ID_Lote 12.
    typeText(q.edtLote, "a12");
    escolher(q.dblkpTipo_Inspecao, "Dimensional");
    click(q.btnFiltrar);
    EXPECT_EQ(q.Sentenca_SQL, "Select * From CQ_Inspecao Where ID_Empresa = 1 and Serie_Lote = 'A' and ID_Lote = 12 and ID_Tipo_Inspecao = 2");

    procurarConcluidas(*w);
    EXPECT_EQ(coluna(w->cdsCQ_Inspecao, "ID_Inspecao"), QStringList({"2"}));
    // Inspection 2 was seeded as concluded without ID_Resp_Conclusao, so the name stays blank
    // instead of raising an error.
    EXPECT_EQ(w->edtResp_Conclusao->text(), "");
    Modals modals;
    // Leaving the dialog without filtering does not keep the previous result: the register goes
    // back to the select of the pending inspections and loads it again.
    modals.expect<TfrmProcura_Inspecao>("frmProcura_Inspecao", [](TfrmProcura_Inspecao &s) { s.reject(); });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL_Padrao, TfrmCQ_Inspecao::Sentenca_Pendentes());
    EXPECT_EQ(coluna(w->cdsCQ_Inspecao, "ID_Inspecao"), QStringList({"1", "3"}));
}

TEST_F(Inspecoes, PendingListing_OnlyPendingWithExistingLot_FooterNamesTheUser_EmptyStillPrints)
{
    TrptCQ_Listagem_Inspecoes_Pendentes relatorio(&session.main());
    // Preparar loads the rows and has to run before layout, which builds the pages from them.
    relatorio.Preparar();
    EXPECT_EQ(coluna(relatorio.cdsCQ_Inspecao, "ID_Lote"), QStringList({"12"})) << "concluded 13 and the missing lot 99 left out";
    const vx::report::PageModel paginas = relatorio.qrptCQ_Listagem_Inspecoes_Pendentes.layout();
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &pagina = paginas.page(0);
    EXPECT_EQ(pagina.texts("qrdbLote"), QStringList({"A000012 - CHAPA SAE 1008"}));
    EXPECT_EQ(pagina.texts("qrdbDescricao_Tipo_Inspecao"), QStringList({"Dimensional"}));
    EXPECT_EQ(pagina.texts("qrdbDescricao_Entidade"), QStringList({"Diego"}));
    // The report prints the day first and drops the time: 2016-01-10 08:00:00 becomes 10/01/2016.
    EXPECT_EQ(pagina.text("qrdbData_Inclusao"), "10/01/2016");
    EXPECT_EQ(pagina.text("qrlTitulo"), "Listagem de Inspeções Pendentes");
    // The heading uses Nome_Fantasia of PG_Terceiro 100, the row that ID_Terceiro_Empresa_Atual
    // points to, and not the company's Razao_Social 'Aços Vale Ltda'.
    EXPECT_EQ(pagina.text("qrlEmpresa"), "Aços Vale");
    EXPECT_EQ(pagina.text("qrlResponsavel"), "Responsável Impressão: Usuário de Teste");
    EXPECT_EQ(pagina.text("qrlPagina"), "Página:");
    EXPECT_EQ(pagina.text("qrsPagina"), "1");

    // Without a WHERE this concludes all three inspections, so the same report object must come
    // back empty when it is prepared again.
    session.server.exec(QStringLiteral("UPDATE CQ_Inspecao SET ID_Status_Inspecao = 2;"));
    relatorio.Preparar();
    EXPECT_TRUE(relatorio.cdsCQ_Inspecao.isEmpty());
    EXPECT_EQ(relatorio.qrptCQ_Listagem_Inspecoes_Pendentes.layout().pageCount(), 1) << "printed even when empty";

    // The menu item opens the preview.
    Modals modals;
    // The preview is modal, so the handler has to close it for open to return. All inspections are
    // concluded by now, which means the preview also opens without rows.
    modals.expect("ReportPreview", [](QWidget &p) {
        EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
        reject(p);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TrptCQ_Listagem_Inspecoes_Pendentes"), &session.main());
}
