// The production resources: the list of the company's resources with the cost centre's
// description, a new resource's defaults and required fields, behaviour 62 on every change
// and shortcut, the on-line choice behind its own behaviour, the sub-register buttons, the
// thickness, calendar and product-type sub-registers, and the production parameters.

#include "client/production/UfrmPR_Lista_Recurso_Tipo_Produto.h"
#include "client/production/UfrmPR_Lista_Recursos_Calendario.h"
#include "client/production/UfrmPR_Lista_Recursos_Espessura.h"
#include "client/production/UfrmPR_Parametro.h"
#include "client/production/UfrmPR_Recurso.h"
#include "client/production/UfrmPR_Recurso_Calendario.h"
#include "client/production/UfrmPR_Recurso_Espessura.h"
#include "client/production/UfrmPR_Recurso_Tipo_Produto.h"
#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/registers/UfrmProcura_Responsavel_Aprovacao.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/WindowFit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1: resources 7 (cost centre 201, two thickness ranges, a calendar date, a product
// type) and 8 (unavailable, on-line, nothing below it); resource 9 is company 2's.
const QString kRecursoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste'),
  (8, 'Gabriela Gerente', 'gabriela');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES (2, 1, 'PRODUCAO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_Abrev_CC, Descricao_CC, ID_Centro_Custo_Grupo, Codigo_Centro_Custo,
  Centro_de_Custo_Disponivel) VALUES (201, 1, 'CORTE', 'CORTE', 2, '2.01', 'S');
INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade) VALUES (1, 'TON', 'Tonelada'), (1, 'KG', 'Quilograma');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Chapa Fina'), (11, 1, 1, 'Bobina'), (40, 1, 7, 'Material de Escritório'), (50, 2, 1, 'Chapa da Filial');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Descricao_Recurso, ID_Centro_Custo, Recurso_Disponivel,
  Producao_On_Line, Perc_Maximo_Geracao_SubProduto) VALUES
  (7, 1, 'Guilhotina', 'Guilhotina 1', 201, 'S', 'N', 1.5), (8, 1, 'Slitter', 'Slitter 1', NULL, 'N', 'S', 2),
  (9, 2, 'Filial', 'Recurso da filial', NULL, 'S', 'N', 1);
INSERT INTO PR_Recurso_Espessura (ID_Recurso, ID_Empresa, Espessura_Inicial, Espessura_Final, Qtde_Max_Rolos, Velocidade_Media_Corte)
  VALUES (7, 1, 1.5, 3, 2, 40), (7, 1, 0.3, 1.5, 3, 60);
INSERT INTO PR_Recurso_Calendario (ID_Recurso, Data_Espec_Rec_Calendario, Motivo_DataEspec_Rec_Calend, Producao_Efetiva)
  VALUES (7, '2026-12-25 00:00:00', 'Natal', 'N');
INSERT INTO PR_Recurso_Tipo_Produto (ID_Recurso, ID_Tipo_Produto, ID_Empresa) VALUES (7, 10, 1);
)");

// Base fixture of the resource tests. GoogleTest builds a new one for each test, so the rows a
// test inserts or changes don't reach the next one through this object. Derived fixtures change
// only the list of behaviours handed to the constructor, and keep the same data and helpers.
class Recurso : public RegistroTeste {
protected:
    explicit Recurso(QList<int> comportamentos = {62}) : RegistroTeste(kRecursoFixture)
    {
        // The grant is made in the constructor, so it is in place before a test body opens a
        // window or sends a request. The window's name and the behaviours go together: an empty
        // list still lets the window open, but its changes are refused.
        session.server.grant({"PR_Recurso"}, comportamentos);
    }

    std::unique_ptr<TfrmPR_Recurso> abrirRecurso()
    {
        // The caller owns the window through the unique_ptr, so it lives until the end of the test
        // body. It opens on resource 7, the first of company 1, and the tests that don't move rely
        // on that.
        auto w = abrir<TfrmPR_Recurso>();
        return w;
    }

    // Moves the resource window to the resource.
    static void irPara(TfrmPR_Recurso &w, int recurso)
    {
        // ASSERT_TRUE returns only from this helper, which is why it is a void function. A
        // resource that isn't in the list fails the test, but the calling body goes on with the
        // window still on its former row.
        ASSERT_TRUE(w.cdsPR_Recurso.locate(QStringLiteral("ID_Recurso"), vx::Value(qint64(recurso))));
    }

    // Takes the bare letter and builds the shortcut from it: "I" becomes the sequence Ctrl+I, sent
    // to the widget given, so it serves the main window and the detail windows alike.
    static void ctrl(QWidget *w, const char *tecla) { pressKeys(w, QKeySequence(QStringLiteral("Ctrl+") + QLatin1String(tecla))); }

    // Holds the modal windows a test expects. An expectation must be registered before the click
    // that opens the window, because the click doesn't return until the handler has closed it;
    // verify() afterwards checks that the expected window did come.
    Modals modals;
};

class RecursoSem62 : public Recurso {
protected:
    // The explicit empty list replaces the default {62}. The window can still be opened and
    // browsed, which is what separates a refused change from a refused window.
    RecursoSem62() : Recurso({}) {}
};

class RecursoOnLine : public Recurso {
protected:
    // Behaviour 62 stays in the list because the on-line choice is reached through an ordinary
    // change of the resource, and without 62 that change would be refused before the choice could
    // open.
    RecursoOnLine() : Recurso({62, Comportamento_Producao_On_Line}) {}
};

} // namespace

// Checks what browsing shows: the windows registered by class name, the rows of the company, and
// the cost centre's text following the current row.
TEST_F(Recurso, Lista_RecursosDaEmpresa_DescricaoDoCentroDeCustoAcompanhaARolagem)
{
    // The windows are looked up by name in the registry, so one that is not registered has to fail
    // here. The name is streamed into the message because the loop would otherwise not tell which
    // one is missing.
    for (const char *classe : {"TfrmPR_Recurso", "TfrmPR_Parametro", "TfrmPR_Lista_Recursos_Espessura", "TfrmPR_Lista_Recursos_Calendario",
                               "TfrmPR_Lista_Recurso_Tipo_Produto", "TfrmPR_Recurso_Espessura", "TfrmPR_Recurso_Calendario",
                               "TfrmPR_Recurso_Tipo_Produto"})
        EXPECT_TRUE(vx::WindowRegistry::instance().has(QString::fromLatin1(classe))) << classe;
    auto w = abrirRecurso();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Recursos");
    EXPECT_EQ(vx::frameGeometryOf(w.get()).top(), 5) << "the title bar 5 px below the top of the screen";
    // Resource 8 is listed although it is unavailable, since the register has to reach it to
    // change it. Resource 9 stays out because it belongs to company 2.
    EXPECT_EQ(coluna(w->cdsPR_Recurso, "ID_Recurso"), QStringList({"7", "8"}));
    // The text joins two descriptions: cost centre 201 belongs to group 2, so group PRODUCAO and
    // centre CORTE give "PRODUCAO - CORTE". It is not a column of the resource's own row in the
    // fixture.
    EXPECT_EQ(w->edtDescricao_Centro_Custo->text(), "PRODUCAO - CORTE");
    click(w.get(), "btnProximo");
    // Resource 8 has a NULL cost centre, so the text must be cleared on the scroll. If it were
    // only written when a centre exists, the description of resource 7 would remain beside
    // resource 8.
    EXPECT_EQ(w->edtDescricao_Centro_Custo->text(), "");
    // Browsing: the unit, the on-line choice and the cost-centre search are closed.
    EXPECT_FALSE(w->dblkpCod_Unid_Qtde_Max_Suportada->isEnabled());
    EXPECT_FALSE(w->dbcbProducao_On_Line->isEnabled());
    EXPECT_FALSE(w->btnCentro_Custo->isEnabled());
    EXPECT_FALSE(w->dbcbRecurso_Disponivel->isEnabled());
}

// Follows one insertion from the defaults to the saved row. The required fields are refused one at
// a time, so the order of the steps matters: the percentage is filled before the cost centre is
// asked for.
TEST_F(Recurso, Inclusao_DisponivelENaoOnLine_CamposObrigatorios_CentroDeCusto_PosicionaNoNovo)
{
    auto w = abrirRecurso();
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    // Both values are read before anything is typed, so they can only come from the insertion
    // itself. The final select finds them again as the "SN" of the saved row.
    EXPECT_EQ(w->cdsPR_Recurso.fieldByName(QStringLiteral("Recurso_Disponivel"))->asString(), "S");
    EXPECT_EQ(w->cdsPR_Recurso.fieldByName(QStringLiteral("Producao_On_Line"))->asString(), "N");
    EXPECT_TRUE(w->dblkpCod_Unid_Qtde_Max_Suportada->isEnabled());
    EXPECT_FALSE(w->dbcbProducao_On_Line->isEnabled()) << "the on-line choice needs its own behaviour";
    typeText(w.get(), "dbedtDescricao_Recurso", "Guilhotina 2");
    // The thousands key types the decimal separator.
    auto *qtde = find<vx::DBCalcEdit>(w.get(), "dbcalcQtde_Max_Suportada_Recurso");
    typeText(qtde, "1.5");
    // Leaving the control ends the typing: the field must then hold 1.5, while the control shows
    // the same value with a decimal comma and three places, "1,500". The two checks below keep the
    // stored value and its display apart.
    leave(qtde);
    EXPECT_EQ(w->cdsPR_Recurso.fieldByName(QStringLiteral("Qtde_Max_Suportada_Recurso"))->asDecimal().toString(), "1.5");
    EXPECT_EQ(qtde->text(), "1,500");

    // The description is already typed, so the first gap reported is the percentage. The message
    // box answers inside the click, which is why it is announced first and verified right after.
    messages.expect(Information,
                    "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo % Máx. Geração de SubProduto antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w.get(), "dbcalcPerc_Maximo_Geracao_SubProduto", "2");
    leave(find<QWidget>(w.get(), "dbcalcPerc_Maximo_Geracao_SubProduto"));
    // With the percentage filled, the same button now stops at the next gap. The window is still
    // in insertion, so nothing typed so far has to be entered again.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Centro de Custo antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The search closed without a choice leaves 0 and no description.
    modals.expect<TfrmPG_Procura_Centro_Custo>("TfrmPG_Procura_Centro_Custo", [](TfrmPG_Procura_Centro_Custo &p) {
        EXPECT_EQ(p.ID_Empresa_Selecionada, 1);
        // Rejecting stands for a user who closes the search. The field then holds 0 rather than
        // keeping its former content, and the second search below has to replace that 0.
        p.reject();
    });
    click(w.get(), "btnCentro_Custo");
    EXPECT_EQ(w->cdsPR_Recurso.fieldByName(QStringLiteral("ID_Centro_Custo"))->asString(), "0");
    EXPECT_EQ(w->edtDescricao_Centro_Custo->text(), "");
    // The handler plays the user's choice by setting the number and the description on the search
    // window and accepting it. Both are needed: the number goes to the record and the description
    // to the edit beside the button.
    modals.expect<TfrmPG_Procura_Centro_Custo>("TfrmPG_Procura_Centro_Custo", [](TfrmPG_Procura_Centro_Custo &p) {
        p.ID_Centro_Custo_Selecionado = 201;
        p.Descricao_CC_Selecionado = QStringLiteral("PRODUCAO - CORTE");
        p.accept();
    });
    click(w.get(), "btnCentro_Custo");
    modals.verify();
    EXPECT_EQ(w->edtDescricao_Centro_Custo->text(), "PRODUCAO - CORTE");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The columns are joined so that one text checks them all: S and N, then company 1, then
    // centre 201. The company was never typed by the test, so the insertion has to fill it by
    // itself.
    EXPECT_EQ(servidor("SELECT Recurso_Disponivel || Producao_On_Line || ' ' || ID_Empresa || ' ' || ID_Centro_Custo FROM PR_Recurso "
                       "WHERE Descricao_Recurso = 'Guilhotina 2'"),
              "SN 1 201");
    // After saving, the current row must be the new resource and not the first of the list, where
    // the window opened. The count of 3 is resources 7 and 8 plus this one; company 2's resource
    // is still out.
    EXPECT_EQ(w->cdsPR_Recurso.fieldByName(QStringLiteral("Descricao_Recurso"))->asString(), "Guilhotina 2");
    EXPECT_EQ(w->cdsPR_Recurso.recordCount(), 3);
    EXPECT_FALSE(w->dblkpCod_Unid_Qtde_Max_Suportada->isEnabled());
}

// With the on-line behaviour granted, the choice opens for the change and closes again on saving.
// The window must stay on resource 7 after the save.
TEST_F(RecursoOnLine, ComOComportamentoOnLine_EscolhaHabilitadaESalva_AlteracaoVoltaAoMesmoRecurso)
{
    auto w = abrirRecurso();
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->dbcbProducao_On_Line->isEnabled());
    // The screen shows "Sim" and the column stores the letter: resource 7 starts with 'N' in the
    // fixture, so the 'S' read from the server below can only come from this choice.
    escolher(w->dbcbProducao_On_Line, "Sim");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->dbcbProducao_On_Line->isEnabled());
    EXPECT_EQ(servidor("SELECT Producao_On_Line FROM PR_Recurso WHERE ID_Recurso = 7"), "S");
    EXPECT_EQ(w->cdsPR_Recurso.fieldByName(QStringLiteral("ID_Recurso"))->asInteger(), 7);
}

TEST_F(Recurso, OnLine_SemOComportamento_OServidorRecusaAGravacao)
{
    // Sends the change straight to the server without a window, so the disabled combo box cannot
    // be what stops it. The delta carries the key and old value (resource 7, 'N') and then the new
    // value 'S'.
    vx::ApplyRequest online{QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"), 0,
                            {{vx::DeltaAction::Update,
                              {{QStringLiteral("ID_Recurso"), vx::Value(qint64(7))}, {QStringLiteral("Producao_On_Line"), vx::Value("N")}},
                              {{QStringLiteral("Producao_On_Line"), vx::Value("S")}}}}};
    // The user has behaviour 62 but not the on-line one, so the refusal comes from this column's
    // own rule. The select that follows proves that the exception left the row as it was.
    EXPECT_THROW(session.server.connection().apply(online), vx::ConnectionError);
    EXPECT_EQ(servidor("SELECT Producao_On_Line FROM PR_Recurso WHERE ID_Recurso = 7"), "N");
}

// Buttons and shortcuts are refused in different ways: a button explains itself with a message,
// while a shortcut does nothing at all. Neither may put the window in edition.
TEST_F(RecursoSem62, SemComportamento62_IncluirAlterarExcluirRecusados_AtalhosInertes)
{
    auto w = abrirRecurso();
    const QString recusa = QStringLiteral("Você não tem permissão para Incluir, Alterar ou Excluir Recursos.");
    for (const char *botao : {"btnIncluir", "btnAlterar", "btnExcluir"}) {
        // The expectation is renewed for each button and verified before the next, so one button
        // that stays silent cannot be covered by a second message from another.
        messages.expect(Information, recusa);
        click(w.get(), botao);
        messages.verify();
        EXPECT_FALSE(w->Editando()) << botao;
    }
    for (const char *tecla : {"I", "A", "D"})
        ctrl(w.get(), tecla); // a box here fails the strict harness
    EXPECT_FALSE(w->Editando());
    // The count covers the whole table, without a company filter: resources 7, 8 and 9. It shows
    // that neither the insertion nor the exclusion got through by button or shortcut.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Recurso"), "3");
    // Esc still answers.
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
}

// The sub-registers hang on a saved resource, so their buttons must refuse while the resource is
// being inserted or changed. No modal window is expected here; each button answers only with its
// own message.
TEST_F(Recurso, BotoesDosSubcadastros_RecusadosDuranteAEdicao)
{
    auto w = abrirRecurso();
    struct Caso {
        const char *botao, *mensagem;
    } casos[] = {{"btnDetalhamento_Espessura", "Impossível detalhar espessuras!"},
                 {"btnCalendario", "Impossível agendar um recurso!"},
                 {"btnTipos_Produtos", "Impossível Listar ou Incluir um Tipo de Produto!"}};
    click(w.get(), "btnIncluir");
    for (const Caso &c : casos) {
        messages.expect(Information, c.mensagem);
        click(w.get(), c.botao);
        messages.verify();
    }
    // Cancelling ends the insertion and returns to browsing, from where the change can start. The
    // same three buttons are then tried again, because insertion and change are separate states of
    // the window.
    click(w.get(), "btnCancelar");
    click(w.get(), "btnAlterar");
    for (const Caso &c : casos) {
        messages.expect(Information, c.mensagem);
        click(w.get(), c.botao);
        messages.verify();
    }
}

// Goes down three windows: the resource, the list of its thickness ranges and the detail of one
// range. Each handler runs inside the click that opened its window and must close it, or the
// window above would never get control back.
TEST_F(Recurso, Espessuras_DetalheComPontoDecimal_AlteracaoSemChave_ListaRecarregada)
{
    auto w = abrirRecurso();
    modals.expect<TfrmPR_Lista_Recursos_Espessura>("TfrmPR_Lista_Recursos_Espessura", [&](TfrmPR_Lista_Recursos_Espessura &l) {
        EXPECT_EQ(l.windowTitle(), "Lista do Detalhamento de Espessuras");
        EXPECT_EQ(l.lblRecurso->text(), "Guilhotina 1");
        EXPECT_EQ(l.ID_Recurso_Lista_Espessura, 7);
        // The fixture inserts the range from 1.5 before the one from 0.3, so this order shows that
        // the list is sorted by the initial thickness and not by insertion. The decimals are shown
        // with a comma.
        EXPECT_EQ(coluna(l.cdsLista, "Espessura_Inicial"), QStringList({"0,3", "1,5"}));
        // Row 1 is the second one, the range from 1.5 to 3. The detail window is expected to
        // receive precisely this range in its select.
        selectRow(l.DBGLista, 1);
        modals.expect<TfrmPR_Recurso_Espessura>("TfrmPR_Recurso_Espessura", [](TfrmPR_Recurso_Espessura &d) {
            EXPECT_EQ(d.windowTitle(), "Detalhamento por Espessura");
            EXPECT_EQ(d.lblRecurso->text(), "Guilhotina 1");
            // The list shows "1,5", but the select needs a decimal point: with a comma, SQL would
            // read two items instead of one number. Resource, both limits and company together
            // pick the single row counted below.
            EXPECT_TRUE(d.Sentenca_SQL_Recurso_Espessura.contains(
                QStringLiteral("Where ID_Recurso = 7 And Espessura_Inicial = 1.5 And Espessura_Final = 3 And ID_Empresa = 1")))
                << d.Sentenca_SQL_Recurso_Espessura.toStdString();
            EXPECT_EQ(d.cdsSubcadastro.recordCount(), 1);
            click(&d, "btnAlterar");
            // The limits identify the row, as the select above shows, so they stay closed during a
            // change and only the other columns can be edited. An insertion opens them.
            EXPECT_FALSE(d.dbcalcEspessura_Inicial->isEnabled());
            EXPECT_FALSE(d.dbcalcEspessura_Final->isEnabled());
            replaceText(&d, "dbcalcQtde_Max_Rolos", "5");
            click(&d, "btnconfirmar");
            EXPECT_FALSE(d.Editando());
            d.reject();
        });
        doubleClickCurrent(l.DBGLista);
        // The detail saved 5 through its own dataset, so the list shows it only if it reads the
        // rows again when the detail closes. The first range keeps its 3.
        EXPECT_EQ(coluna(l.cdsLista, "Qtde_Max_Rolos"), QStringList({"3", "5"})) << "the list is read again";
        l.reject();
    });
    click(w.get(), "btnDetalhamento_Espessura");
    modals.verify();
    EXPECT_EQ(servidor("SELECT Qtde_Max_Rolos FROM PR_Recurso_Espessura WHERE ID_Recurso = 7 AND Espessura_Final = 3"), "5");
}

// Resource 8 has no thickness range, so the detail opens empty: a change has no row to work on and
// is refused, while an insertion must still be possible.
TEST_F(Recurso, Espessuras_SemLinha_AlterarRecusado_InclusaoComRecursoEEmpresa)
{
    auto w = abrirRecurso();
    // The move comes before the button, because the list opens for the window's current resource.
    // Without it the list would show the two ranges of resource 7.
    irPara(*w, 8);
    modals.expect<TfrmPR_Lista_Recursos_Espessura>("TfrmPR_Lista_Recursos_Espessura", [&](TfrmPR_Lista_Recursos_Espessura &l) {
        EXPECT_TRUE(l.cdsLista.isEmpty());
        modals.expect<TfrmPR_Recurso_Espessura>("TfrmPR_Recurso_Espessura", [&](TfrmPR_Recurso_Espessura &d) {
            EXPECT_TRUE(d.cdsSubcadastro.isEmpty());
            activate(&d); // a window opened from a double click inside another modal one
            messages.expect(Information, "Impossível alterar!");
            click(&d, "btnAlterar");
            messages.verify();
            EXPECT_FALSE(d.Editando());
            click(&d, "btnIncluir");
            EXPECT_TRUE(d.dbcalcEspessura_Inicial->isEnabled());
            typeText(d.dbcalcEspessura_Inicial, "2.5");
            leave(d.dbcalcEspessura_Inicial);
            typeText(d.dbcalcEspessura_Final, "4");
            leave(d.dbcalcEspessura_Final);
            click(&d, "btnconfirmar");
            EXPECT_FALSE(d.Editando());
            EXPECT_FALSE(d.dbcalcEspessura_Inicial->isEnabled());
            d.reject();
        });
        // The invalid index stands for a double click on the empty part of the grid. The detail
        // must open all the same, since for a resource without ranges it is the way to the first
        // insertion.
        doubleClick(l.DBGLista, QModelIndex());
        EXPECT_EQ(l.cdsLista.recordCount(), 1);
        l.reject();
    });
    click(w.get(), "btnDetalhamento_Espessura");
    modals.verify();
    // Only the two limits were typed. The resource in the WHERE and the company 1 in the result
    // have to be filled by the insertion, and 2.5 is stored with a point.
    EXPECT_EQ(servidor("SELECT ID_Empresa || ' ' || Espessura_Inicial || ' ' || Espessura_Final FROM PR_Recurso_Espessura WHERE ID_Recurso = 8"),
              "1 2.5 4");
}

// Covers an existing calendar date, then an insertion refused for its missing reason, and the same
// insertion completed. The refused save must keep the window in edition with the date already
// typed.
TEST_F(Recurso, Calendario_MotivoObrigatorio_NaoGravaN_LinhaExistenteMostraNao)
{
    auto w = abrirRecurso();
    modals.expect<TfrmPR_Lista_Recursos_Calendario>("TfrmPR_Lista_Recursos_Calendario", [&](TfrmPR_Lista_Recursos_Calendario &l) {
        EXPECT_EQ(l.windowTitle(), "Lista do Calendário de Recursos");
        modals.expect<TfrmPR_Recurso_Calendario>("TfrmPR_Recurso_Calendario", [&](TfrmPR_Recurso_Calendario &d) {
            EXPECT_EQ(d.windowTitle(), "Calendário Específico para Recursos de Produção");
            // The day goes into the select as eight digits, year first, so 25/12/2026 becomes
            // '20261225' and does not depend on the order in which a screen date is written.
            EXPECT_TRUE(d.Sentenca_SQL_Recurso_Calendario.endsWith(QStringLiteral("Data_Espec_Rec_Calendario = '20261225'")));
            EXPECT_EQ(d.cbProducao_Efetiva->currentText(), "Não");
            EXPECT_FALSE(d.cbProducao_Efetiva->isEnabled());
            activate(&d); // a window opened from a double click inside another modal one
            click(&d, "btnIncluir");
            EXPECT_TRUE(d.dbdeData_Espec_Rec_Calendario->isEnabled());
            EXPECT_TRUE(d.cbProducao_Efetiva->isEnabled());
            replaceText(d.dbdeData_Espec_Rec_Calendario, "31/12/2026");
            leave(d.dbdeData_Espec_Rec_Calendario);
            // The date is filled and the reason is not, so the save is refused. Unlike the
            // resource's own window, this message doesn't name the missing field.
            messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.");
            click(&d, "btnconfirmar");
            messages.verify();
            EXPECT_TRUE(d.Editando());
            typeText(&d, "dbedtMotivo_DataEspec_Rec_Calend", "Balanco anual");
            d.cbProducao_Efetiva->setCurrentText(QStringLiteral("Não"));
            click(&d, "btnconfirmar");
            EXPECT_FALSE(d.Editando());
            d.reject();
        });
        doubleClickCurrent(l.DBGLista);
        EXPECT_EQ(l.cdsLista.recordCount(), 2);
        l.reject();
    });
    click(w.get(), "btnCalendario");
    modals.verify();
    // The fixture's row is of 25/12, so the limit of 30/12 leaves only the inserted 31/12. The
    // result joins the letter N, saved for "Não", with the reason.
    EXPECT_EQ(servidor("SELECT Producao_Efetiva || Motivo_DataEspec_Rec_Calend FROM PR_Recurso_Calendario "
                       "WHERE ID_Recurso = 7 AND Data_Espec_Rec_Calendario > '2026-12-30'"),
              "NBalanco anual");
}

// Checks what the list and the choice of product types offer, and then links a second type to
// resource 7.
TEST_F(Recurso, TiposDeProduto_SemGrupo7NemOutraEmpresa_InclusaoComEmpresa)
{
    auto w = abrirRecurso();
    modals.expect<TfrmPR_Lista_Recurso_Tipo_Produto>("TfrmPR_Lista_Recurso_Tipo_Produto", [&](TfrmPR_Lista_Recurso_Tipo_Produto &l) {
        EXPECT_EQ(l.windowTitle(), "Lista de Tipos de Produtos - Recurso");
        EXPECT_EQ(coluna(l.cdsLista, "Descricao_Tipo_Produto"), QStringList({"Chapa Fina"}));
        modals.expect<TfrmPR_Recurso_Tipo_Produto>("TfrmPR_Recurso_Tipo_Produto", [&](TfrmPR_Recurso_Tipo_Produto &d) {
            EXPECT_EQ(d.windowTitle(), "Cadastro de Tipos de Produto - Recurso");
            // Four types exist in the fixture. Type 40 is left out for its group 7 and type 50 for
            // its company 2; the two that remain come in order of description, so Bobina (11)
            // stands before Chapa Fina (10).
            EXPECT_EQ(coluna(d.cdsTipo_Produto, "Descricao_Tipo_Produto"), QStringList({"Bobina", "Chapa Fina"}));
            click(&d, "btnIncluir");
            EXPECT_TRUE(d.dblkpID_Tipo_Produto->isEnabled());
            escolher(d.dblkpID_Tipo_Produto, "Bobina");
            click(&d, "btnconfirmar");
            EXPECT_FALSE(d.Editando());
            EXPECT_FALSE(d.dblkpID_Tipo_Produto->isEnabled());
            d.reject();
        });
        doubleClickCurrent(l.DBGLista);
        // The new link takes its place by description, ahead of the older one, once the list has
        // been read again after the detail closed.
        EXPECT_EQ(coluna(l.cdsLista, "Descricao_Tipo_Produto"), QStringList({"Bobina", "Chapa Fina"}));
        l.reject();
    });
    click(w.get(), "btnTipos_Produtos");
    modals.verify();
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM PR_Recurso_Tipo_Produto WHERE ID_Recurso = 7 AND ID_Tipo_Produto = 11"), "1");
}

// Behaviour 62 of the resource also rules its sub-registers. The list and the detail still open
// and show their row, but the buttons are refused with a message of their own and the shortcuts do
// nothing.
TEST_F(RecursoSem62, Subcadastros_SemComportamento62_NavegaMasNaoAltera)
{
    auto w = abrirRecurso();
    modals.expect<TfrmPR_Lista_Recursos_Espessura>("TfrmPR_Lista_Recursos_Espessura", [&](TfrmPR_Lista_Recursos_Espessura &l) {
        modals.expect<TfrmPR_Recurso_Espessura>("TfrmPR_Recurso_Espessura", [&](TfrmPR_Recurso_Espessura &d) {
            EXPECT_EQ(d.cdsSubcadastro.recordCount(), 1);
            for (const char *botao : {"btnIncluir", "btnAlterar", "btnExcluir"}) {
                messages.expect(Information, "Você não tem permissão para Incluir, Alterar ou Excluir Informações do Recurso.");
                click(&d, botao);
                messages.verify();
            }
            for (const char *tecla : {"I", "A", "D"})
                ctrl(&d, tecla);
            EXPECT_FALSE(d.Editando());
            d.reject();
        });
        doubleClickCurrent(l.DBGLista);
        l.reject();
    });
    click(w.get(), "btnDetalhamento_Espessura");
    modals.verify();
    // The two ranges of the fixture are still there, so neither the exclusion nor the insertion
    // passed by button or shortcut.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Recurso_Espessura"), "2");
}

namespace {

// Uses the same rows as the resource tests, which contain no parameters: each test inserts its own
// line before opening the window. The grant names only the window, without behaviours.
class Parametro : public RegistroTeste {
protected:
    Parametro() : RegistroTeste(kRecursoFixture) { session.server.grant({"PR_Parametro"}); }
    Modals modals;
};

} // namespace

// Follows a parameter line whose lock was never filled, from what the window shows to what it
// saves.
TEST_F(Parametro, TravaNula_MostraSim_GravaS_AprovadorSoEmEdicao_RecursosDisponiveis)
{
    // The lock column is left out of the insert and so is NULL. The window must show it as "Sim",
    // and the later save must write 'S' even though the test never touches that combo box.
    session.server.exec(QStringLiteral("INSERT INTO PR_Parametro (ID_Empresa, ID_Resp_Aprovacao_Ord_Exped) VALUES (1, 1);"));
    auto w = abrir<TfrmPR_Parametro>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Parâmetros de Produção");
    // isVisibleTo asks whether the button would show if its window did, so the answer does not
    // depend on the window being on the screen at this moment.
    EXPECT_FALSE(w->btnFiltrar->isVisibleTo(w.get()));
    EXPECT_EQ(w->edtResp_Aprovacao_Ord_Exped->text(), "Usuário Teste");
    EXPECT_EQ(w->cbTravar_Proc_Lote_Nao_Localizado->currentText(), "Sim");
    EXPECT_FALSE(w->cbTravar_Proc_Lote_Nao_Localizado->isEnabled());
    EXPECT_EQ(coluna(w->cdsPR_Recurso, "ID_Recurso"), QStringList({"7"})) << "available resources of the company only";
    click(w.get(), "btnResp_Aprovacao_Ord_Exped"); // browsing: nothing opens

    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->cbTravar_Proc_Lote_Nao_Localizado->isEnabled());
    // The search receives the present approver, 1, as its starting point. The handler returns only
    // the number 8, so the name shown afterwards, "Gabriela Gerente", has to be fetched by the
    // parameter window itself.
    modals.expect<TfrmProcura_Responsavel_Aprovacao>("TfrmProcura_Responsavel_Aprovacao", [](TfrmProcura_Responsavel_Aprovacao &p) {
        EXPECT_EQ(p.ID_Entidade, 1);
        EXPECT_EQ(p.ID_Grupo_Entidade, 4);
        p.Responsavel_Selecionado = 8;
        p.accept();
    });
    click(w.get(), "btnResp_Aprovacao_Ord_Exped");
    modals.verify();
    EXPECT_EQ(w->edtResp_Aprovacao_Ord_Exped->text(), "Gabriela Gerente");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->cbTravar_Proc_Lote_Nao_Localizado->isEnabled());
    // Lock and approver are joined in one text: the 'S' that replaced the NULL and the 8 chosen in
    // the search.
    EXPECT_EQ(servidor("SELECT Travar_Proc_Lote_Nao_Localizado || ID_Resp_Aprovacao_Ord_Exped FROM PR_Parametro"), "S8");
}

TEST_F(Parametro, TravaN_MostraNao_EscolhaGravadaPelaPrimeiraLetra)
{
    // The lower-case 'n' must read as "Não" just as a capital would. The second line, of company
    // 2, is there to show that the window loads only its own company's parameters, hence the count
    // of 1.
    session.server.exec(QStringLiteral("INSERT INTO PR_Parametro (ID_Empresa, Travar_Proc_Lote_Nao_Localizado) VALUES (1, 'n'), (2, 'N');"));
    auto w = abrir<TfrmPR_Parametro>();
    EXPECT_EQ(w->cdsParametro.recordCount(), 1);
    EXPECT_EQ(w->cbTravar_Proc_Lote_Nao_Localizado->currentText(), "Não");
    click(w.get(), "btnAlterar");
    w->cbTravar_Proc_Lote_Nao_Localizado->setCurrentText(QStringLiteral("Sim"));
    // The choice is made by description and stored by number: "Guilhotina" is resource 7, which
    // gives the "S7" read from the server.
    escolher(find<vx::DBLookupComboBox>(w.get(), "dblkpID_Recurso_Corte_Externo"), "Guilhotina");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Travar_Proc_Lote_Nao_Localizado || ID_Recurso_Corte_Externo FROM PR_Parametro WHERE ID_Empresa = 1"), "S7");
    // Changes the choice once more and gives up. Cancelling must bring back the "Sim" saved just
    // before, not the "Não" with which the window opened, and close the combo box again.
    click(w.get(), "btnAlterar");
    w->cbTravar_Proc_Lote_Nao_Localizado->setCurrentText(QStringLiteral("Não"));
    click(w.get(), "btnCancelar");
    EXPECT_EQ(w->cbTravar_Proc_Lote_Nao_Localizado->currentText(), "Sim");
    EXPECT_FALSE(w->cbTravar_Proc_Lote_Nao_Localizado->isEnabled());
}
