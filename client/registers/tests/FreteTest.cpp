// Freight tables, the per-ton cost update and the freight reports, driven as a user does: the
// freight table's search and its ton-or-trip rule, the values per third party of a row, the
// update's checks, confirmation and command, and what each report prints.

#include "client/registers/UfrmPG_Atualizacao_Custo_Frete_por_Transportadora.h"
#include "client/registers/UfrmPG_Transportadora_Relatorio_Consolidado_Frete.h"
#include "client/registers/UfrmPG_Transportadora_Valor_Frete.h"
#include "client/registers/UfrmPG_Transportadora_Valor_Frete_Relatorio.h"
#include "client/registers/UfrmPG_Transportadora_Valor_Frete_Terceiro.h"
#include "client/registers/UfrmProcura_Municipio.h"
#include "client/registers/UfrmProcura_PG_Transportadora_Valor_Frete.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/registers/UfrmProcura_Transportadoras.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Carrier 3 has rows of truck types 1 and 2 at 12,50 and one of an unknown truck type (9)
// priced per trip; its first row has values for two third parties. Carrier 4 has one row;
// carrier 5 none.
const QString kFreteFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Vandrelux Aços Planos Ltda');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Ana Souza', 'ana');"
    "INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');"
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES (55, 35, 'São Paulo', 'SP'), (55, 41, 'Paraná', 'PR');"
    "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES "
    "(55, 35, 3550308, 'São Paulo'), (55, 41, 4106902, 'Curitiba');"
    "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Tipo_de_Pessoa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora, "
    "Transportadora_Disponivel) VALUES (3, 1, 'J', 'RAPIDO SUL', '04599754000160', 'S'), (4, 1, 'J', 'EXPRESSO', '11222333000181', 'S'), "
    "(5, 1, 'J', 'SEM TABELA', '60123456000170', 'S');"
    "INSERT INTO PG_Tipo_Transporte (ID_Tipo_Transporte, Descricao_Tipo_Transporte) VALUES (1, 'Rodoviário'), (2, 'Dedicado');"
    "INSERT INTO PG_Tipo_Operacao_Transporte (ID_Tipo_Operacao_Transporte, Descr_Tipo_Operacao_Transporte) VALUES (1, 'Entrega'), (2, 'Coleta');"
    "INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 'Chapa'), (2, 'Bobina');"
    "INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao) VALUES (1, 'Toco'), (2, 'Carreta');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (1, 1, 'Forjaria Alfa Ltda'), (2, 1, 'Beta Comércio Ltda');"
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto, "
    "ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada, Custo_Total_por_Viagem, "
    "ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES "
    "(3, 1, 1, 2, 55, 35, 3550308, 2, 12.50, 0, 9, '2020-01-01 08:00:00'),"
    "(3, 1, 2, 2, 55, 41, 4106902, 2, 12.50, 0, 9, '2020-01-01 08:00:00'),"
    "(3, 1, 1, 1, 55, 35, 3550308, 1, 12.50, 0, 9, '2020-01-01 08:00:00'),"
    "(3, 2, 1, 2, 55, 41, 4106902, 2, 13.00, 0, 9, '2020-01-01 08:00:00'),"
    "(3, 1, 1, 1, 55, 41, 4106902, 9, 0, 150.00, 9, '2020-01-01 08:00:00'),"
    "(4, 1, 1, 2, 55, 35, 3550308, 2, 20.00, 0, 9, '2020-01-01 08:00:00');"
    "INSERT INTO PG_Transportadora_Valor_Frete_Terceiro (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, "
    "ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, ID_Terceiro, Custo_Unitario_por_Tonelada, "
    "ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES "
    "(3, 1, 1, 2, 55, 35, 3550308, 2, 2, 11.50, 9, '2020-01-01 08:00:00'),"
    "(3, 1, 1, 2, 55, 35, 3550308, 2, 1, 11.00, 9, '2020-01-01 08:00:00');");

// Shown when the typed current cost matches no row of the chosen carrier and truck type, as with
// 13,00 on truck type 1.
const QString kSemRegistros = QStringLiteral("Não existem custos de Frete cadastrados para a Transportadora selecionada");

// Gives the freight tests their rows, their rights and a set of helpers that drive the pickers.
// The helpers queue a script for the next modal window; the click that opens that window comes
// afterwards, so a helper must be called before the click it serves.
class Frete : public RegistroTeste {
protected:
    // The extra SQL is appended to the common rows, so it can refer to carriers, companies and
    // third parties that already exist. With conceder false, the rights to the freight table and
    // to the cost update are withheld while the one for third parties stays.
    explicit Frete(const QString &extra = {}, bool conceder = true) : RegistroTeste(kFreteFixture + extra)
    {
        session.server.grant({"PG_Cadastro_Terceiros"});
        if (conceder)
            session.server.grant({"PG_Transportadora_Valor_Frete", "PG_Atualizacao_Custo_Frete_por_Transportadora"});
    }

    // Opens a window as its menu item does and runs the script in it.
    template <class W>
    void abrir(const char *classe, const std::function<void(W &)> &script)
    {
        // The expectation has to be in place before the window opens, because the script runs
        // while open() is still busy with the modal window. Scripts may therefore capture the
        // test's local variables by reference.
        modals.expect<W>(classe, script);
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main());
    }

    // The next carrier picker chooses this carrier.
    void escolherTransportadora(const QString &nome)
    {
        // The name is captured by copy. The script runs after this helper has returned, when a
        // reference to the argument could already be dangling.
        modals.expect<TfrmProcura_Transportadoras>("TfrmProcura_Transportadoras", [nome](TfrmProcura_Transportadoras &p) {
            activate(&p);
            selectText(p.TreeTransportadora, nome);
            doubleClickCurrent(p.TreeTransportadora);
        });
    }

    // The next municipality search returns the municipality of this name.
    void escolherMunicipio(const QString &nome)
    {
        // The first row of the result is taken, so the name given must bring the wanted
        // municipality to the top. In this fixture each name matches a single row. The name is
        // copied into the script for the same reason as in the carrier helper.
        modals.expect<TfrmProcura_Municipio>("TfrmProcura_Municipio", [nome](TfrmProcura_Municipio &p) {
            typeText(p.EditNome_Municipio, nome);
            click(&p, "btnPesquisar");
            doubleClick(p.gridSelecao_Produtos, p.gridSelecao_Produtos->model()->index(0, 0));
        });
    }

    // Compares complete command texts, so one different blank or decimal sign makes it false. Use
    // it to prove that an exact command was sent.
    bool enviado(const QString &comando) const { return session.server.commandTexts().contains(comando); }
    // Looks for a fragment within each command sent. It suits the opposite proof, that no command
    // of a kind went out, where exact text could miss a variant.
    bool algumContem(const QString &trecho) const
    {
        for (const QString &c : session.server.commandTexts())
            if (c.contains(trecho))
                return true;
        return false;
    }

    // Searches the freight table for carrier 3 and subgroup "Bobina".
    void buscarTransportadora3Bobina(TfrmPG_Transportadora_Valor_Frete &w)
    {
        // Two modal windows are nested here: the search opens inside the last click, and its
        // script queues the carrier picker before pressing the button for it. The result is three
        // rows of carrier 3, in two municipalities.
        modals.expect<TfrmProcura_PG_Transportadora_Valor_Frete>(
            "TfrmProcura_PG_Transportadora_Valor_Frete", [&](TfrmProcura_PG_Transportadora_Valor_Frete &p) {
                escolherTransportadora("RAPIDO SUL");
                click(&p, "btnProcura_Transportadora");
                escolher(p.dblkpSubGrupo_Produto, "Bobina");
                click(&p, "btnFiltrar");
            });
        click(&w, "btnFiltrar");
    }

    // The new cost is typed first although it is the second value passed, so the current cost is
    // the last field touched. Tests that need the check made on leaving that field call leave()
    // themselves.
    void custos(TfrmPG_Atualizacao_Custo_Frete_por_Transportadora &w, const QString &atual, const QString &novo)
    {
        replaceText(w.edtCusto_Novo, novo);
        replaceText(w.edtCusto_Atual, atual);
    }

    // Carrier 4's trucks of type 2 from 20,00 to 21,00, confirmed; then the next box expected.
    void atualizarDe20Para21(TfrmPG_Atualizacao_Custo_Frete_por_Transportadora &w, vx::MessageKind tipo, const QString &mensagem)
    {
        // EXPRESSO is carrier 4 and has one row, for truck type 2 at 20,00. The cost typed as
        // current therefore exists, and the checks let the update reach the question.
        escolherTransportadora("EXPRESSO");
        click(&w, "btnProcura_Transportadora");
        escolher(w.dblkpTipo_Caminhao, "Carreta");
        custos(w, "20", "21");
        // Two boxes are queued in the order they must appear: the question, answered with Yes, and
        // then the outcome that the caller passes in. A caller that wants a canned server reply
        // must set it before calling.
        messages.expect(Confirmation, "Os valores serão alterados de R$ 20,00 para R$ 21,00\r Atenção, essa operação é irreversível!!!!! "
                                      "\r Confirma atualização do Custo do Frete por Tonelada?",
                        Answer::Yes)
            .expect(tipo, mensagem);
        click(&w, "btnAtualizar_Custo_Frete");
        messages.verify();
    }

    Modals modals;
};

} // namespace

// ---------------------------------------------------------------- freight table and its search

TEST_F(Frete, Table_FromTheMenuStartsEmpty_SearchNeedsACriterion_ThenListsWhatItComposed)
{
    abrir<TfrmPG_Transportadora_Valor_Frete>("TfrmPG_Transportadora_Valor_Frete", [&](TfrmPG_Transportadora_Valor_Frete &w) {
        EXPECT_EQ(w.windowTitle(), "Valores de Frete por Transportadora");
        EXPECT_TRUE(w.cdsPG_Transportadora_Valor_Frete.isEmpty()) << "the menu opens it for no carrier";
        EXPECT_FALSE(w.btnValores_Especificos_Terceiro->isEnabled());
        EXPECT_FALSE(w.dbcalcCusto_Unitario_por_Tonelada->isEnabled()) << "value controls only while editing";

        // Closed without a search: the list stays as it was.
        modals.expect("TfrmProcura_PG_Transportadora_Valor_Frete", [](QWidget &p) { reject(p); });
        // A search that is closed must not replace the list with its own unfinished criteria, so
        // the empty list is checked again.
        click(&w, "btnFiltrar");
        EXPECT_TRUE(w.cdsPG_Transportadora_Valor_Frete.isEmpty());

        modals.expect<TfrmProcura_PG_Transportadora_Valor_Frete>(
            "TfrmProcura_PG_Transportadora_Valor_Frete", [&](TfrmProcura_PG_Transportadora_Valor_Frete &p) {
                EXPECT_EQ(p.windowTitle(), "Procura Valores de Frete da Transportadora");
                // The refusal comes up inside the search window's own script, and the same window
                // is then used to give a criterion. This works because the refused click leaves it
                // open.
                messages.expect(Information, "Obrigatório informar um critério para a pesquisa");
                click(&p, "btnFiltrar");
                messages.verify();
                EXPECT_TRUE(p.isVisible()) << "the search waits for a criterion";
                escolherTransportadora("RAPIDO SUL");
                click(&p, "btnProcura_Transportadora");
                EXPECT_EQ(p.edtNome_Transportadora->text(), "RAPIDO SUL");
                escolher(p.dblkpSubGrupo_Produto, "Bobina");
                click(&p, "btnFiltrar");
                // The codes come from the choices on screen: RAPIDO SUL is carrier 3 and Bobina is
                // subgroup 2. The text is compared blank by blank, so a change in how the
                // statement is put together shows up here.
                EXPECT_EQ(p.Sentenca_SQL,
                          "Select *  From PG_Transportadora_Valor_Frete  Where  ID_Transportadora = 3 and  ID_SubGrupo_Produto = 2");
            });
        click(&w, "btnFiltrar");
        // The table window takes over the very statement that the search composed, which is what
        // ties the two windows together.
        EXPECT_EQ(w.Sentenca_SQL_Atual,
                  "Select *  From PG_Transportadora_Valor_Frete  Where  ID_Transportadora = 3 and  ID_SubGrupo_Produto = 2");
        // Carrier 3 has three Bobina rows: São Paulo, then Curitiba under two combinations of
        // transport and operation. Its two Chapa rows stay out.
        EXPECT_EQ(coluna(w.cdsPG_Transportadora_Valor_Frete, "ID_Municipio"), QStringList({"3550308", "4106902", "4106902"}))
            << "every truck type and transport type of the criteria";
        // The name boxes follow the current row, so the cursor is put on the first one, in São
        // Paulo, before they are read.
        w.cdsPG_Transportadora_Valor_Frete.first();
        EXPECT_EQ(w.edtNome_Transportadora->text(), "RAPIDO SUL");
        // The fixture stores the fourteen digits bare, 04599754000160. The points, slash and dash
        // are added for display.
        EXPECT_EQ(w.edtCNPJ_CPF_Transportadora->text(), "04.599.754/0001-60");
        EXPECT_EQ(w.edtNome_Municipio->text(), "São Paulo");
        EXPECT_EQ(w.edtNome_Estado->text(), "São Paulo");
        EXPECT_EQ(w.edtNome_Pais->text(), "Brasil");
        EXPECT_TRUE(w.btnValores_Especificos_Terceiro->isEnabled());

        // A location criterion needs the municipality search's three codes.
        modals.expect<TfrmProcura_PG_Transportadora_Valor_Frete>(
            "TfrmProcura_PG_Transportadora_Valor_Frete", [&](TfrmProcura_PG_Transportadora_Valor_Frete &p) {
                escolherMunicipio("Curitiba");
                click(&p, "btnProcura_Municipio");
                EXPECT_EQ(p.edtNome_Municipio->text(), "Curitiba");
                EXPECT_EQ(p.edtNome_Estado->text(), "Paraná");
                click(&p, "btnFiltrar");
            });
        click(&w, "btnFiltrar");
        // The new statement has the location and no carrier or subgroup, so each search starts
        // afresh. Three rows lie in Curitiba, one of them with the truck type that has no
        // description.
        EXPECT_EQ(w.Sentenca_SQL_Atual, "Select *  From PG_Transportadora_Valor_Frete  Where        ID_Pais = 55   and Codigo_Estado = 41"
                                        "   and ID_Municipio = 4106902");
        EXPECT_EQ(w.cdsPG_Transportadora_Valor_Frete.recordCount(), 3);
    });
}

TEST_F(Frete, Table_TonOrTrip_OneCostExactly)
{
    // One round of the loop: the two costs as typed and the message that must refuse them.
    struct Caso {
        const char *tonelada, *viagem;
        const char *mensagem; // empty: saved
    };
    // The rounds go through both costs, two zeros, two blanks, and a trip cost alone. A blank
    // counts as zero, as the shared message shows. The accepted pair comes last, so the row found
    // at the end is its own.
    const Caso casos[] = {
        {"10,00", "150,00", "Não é permitido informar o Custo Total por Viagem se já foi informado o Custo Unitário por Tonelada!!!"},
        {"0", "0", "É obrigatório informar o Custo Unitário por Tonelada ou o Custo Total por Viagem!!!"},
        {"", "", "É obrigatório informar o Custo Unitário por Tonelada ou o Custo Total por Viagem!!!"},
        {"0", "150,00", ""},
    };
    // A saved row is stamped with the time, so the clock is held still for the final query to
    // compare the stamp exactly.
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    abrir<TfrmPG_Transportadora_Valor_Frete>("TfrmPG_Transportadora_Valor_Frete", [&](TfrmPG_Transportadora_Valor_Frete &w) {
        for (const Caso &c : casos) {
            // The loop repeats the same checks, so a failure needs the pair of costs beside it to
            // show which round it came from.
            SCOPED_TRACE(std::string(c.tonelada) + " / " + c.viagem);
            click(&w, "btnIncluir");
            EXPECT_TRUE(w.dbcalcCusto_Total_por_Viagem->isEnabled());
            // Carrier 5 has no freight rows in the fixture. Whatever is found under it after the
            // loop was saved by this test.
            escolherTransportadora("SEM TABELA");
            click(&w, "btnProcura_Transportadora");
            EXPECT_EQ(w.edtCNPJ_CPF_Transportadora->text(), "60.123.456/0001-70");
            escolher(w.dblkpID_Tipo_Transporte, "Dedicado");
            escolher(w.dblkpID_Tipo_Operacao_Transporte, "Coleta");
            escolher(w.dblkpID_SubGrupo_Produto, "Chapa");
            escolher(w.dblkpID_Tipo_Caminhao, "Toco");
            escolherMunicipio("Curitiba");
            click(&w, "btnProcura_Municipio");
            EXPECT_EQ(w.edtNome_Municipio->text(), "Curitiba");
            replaceText(w.dbcalcCusto_Unitario_por_Tonelada, QString::fromUtf8(c.tonelada));
            replaceText(w.dbcalcCusto_Total_por_Viagem, QString::fromUtf8(c.viagem));
            // A box is expected only for a refused pair. In the last round nothing is queued and
            // the confirm has to go through by itself.
            if (*c.mensagem)
                messages.expect(Information, QString::fromUtf8(c.mensagem));
            click(&w, "btnconfirmar");
            messages.verify();
            if (*c.mensagem) {
                EXPECT_TRUE(w.Editando()) << "nothing saved, still editing";
                // A refused confirm leaves the window in editing. Cancelling brings it back to
                // browsing, so that the next round can press insert again.
                click(&w, "btnCancelar");
                EXPECT_FALSE(w.dblkpID_Tipo_Caminhao->isEnabled());
            } else {
                EXPECT_TRUE(w.Atualizacao_OK);
                EXPECT_FALSE(w.dbcalcCusto_Total_por_Viagem->isEnabled());
            }
        }
    });
    // Read from the left: carrier 5, Dedicado 2, Coleta 2, Chapa 1, then country 55, state 41 and
    // Curitiba, Toco 1, ton cost 0, trip cost 150, user 1 and the fixed time.
    EXPECT_EQ(servidor("SELECT ID_Transportadora || '/' || ID_Tipo_Transporte || '/' || ID_Tipo_Operacao_Transporte || '/' || "
                       "ID_SubGrupo_Produto || '/' || ID_Pais || '/' || Codigo_Estado || '/' || ID_Municipio || '/' || ID_Tipo_Caminhao || "
                       "'/' || Custo_Unitario_por_Tonelada || '/' || Custo_Total_por_Viagem || '/' || ID_Resp_Inclusao_Alteracao || '/' || "
                       "Data_Inclusao_Alteracao FROM PG_Transportadora_Valor_Frete WHERE ID_Transportadora = 5"),
              "5/2/2/1/55/41/4106902/1/0/150/1/2024-03-01 10:00:00");
    // The count of 1 shows that the three refused rounds left nothing behind on the server.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Transportadora_Valor_Frete WHERE ID_Transportadora = 5"), "1");
}

TEST_F(Frete, Table_EditOfARowWithoutCarrier_OffersOnlyTheCarrierSearch_AndKeepsTheStamp)
{
    // The row has carrier 0, the value the table is opened with from the menu, which is how it
    // gets listed without a search. Its user 9 and its time in 2020 can be told from anything this
    // session would write.
    session.server.exec("INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, "
                        "ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada, "
                        "Custo_Total_por_Viagem, ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES "
                        "(0, 1, 1, 1, 55, 35, 3550308, 1, 9.00, 0, 9, '2020-01-01 08:00:00');");
    abrir<TfrmPG_Transportadora_Valor_Frete>("TfrmPG_Transportadora_Valor_Frete", [&](TfrmPG_Transportadora_Valor_Frete &w) {
        // An assertion that stops the script, because the steps below need a row to edit.
        ASSERT_EQ(w.cdsPG_Transportadora_Valor_Frete.recordCount(), 1) << "the rows of carrier 0";
        click(&w, "btnAlterar");
        // On such a row the edit opens the carrier search and keeps the key boxes and the cost
        // locked, so supplying the missing carrier is the one change offered.
        EXPECT_TRUE(w.btnProcura_Transportadora->isEnabled());
        EXPECT_FALSE(w.dblkpID_Tipo_Transporte->isEnabled());
        EXPECT_FALSE(w.dbcalcCusto_Unitario_por_Tonelada->isEnabled());
        escolherTransportadora("EXPRESSO");
        click(&w, "btnProcura_Transportadora");
        EXPECT_EQ(w.edtNome_Transportadora->text(), "EXPRESSO");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
    });
    // The carrier went from 0 to 4 while user and time are still those of the fixture, so this
    // kind of edit does not count as a change of value. The cost of 9 picks out the row, as no
    // other has it.
    EXPECT_EQ(servidor("SELECT ID_Transportadora || '/' || ID_Resp_Inclusao_Alteracao || '/' || Data_Inclusao_Alteracao "
                       "FROM PG_Transportadora_Valor_Frete WHERE ID_Tipo_Caminhao = 1 AND Custo_Unitario_por_Tonelada = 9"),
              "4/9/2020-01-01 08:00:00");
}

// ---------------------------------------------------------------- values per third party

TEST_F(Frete, ThirdPartyValues_KeysOfTheRowInOrder_NewValueTakesKeysUserTime_EditStampsAgain)
{
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    abrir<TfrmPG_Transportadora_Valor_Frete>("TfrmPG_Transportadora_Valor_Frete", [&](TfrmPG_Transportadora_Valor_Frete &w) {
        buscarTransportadora3Bobina(w);
        // The third-party window works on the current row, so the cursor is moved to São Paulo,
        // the one row of the three whose third-party values are in the fixture.
        ASSERT_TRUE(w.cdsPG_Transportadora_Valor_Frete.locate("ID_Municipio", vx::Value(qint64(3550308))));

        modals.expect<TfrmPG_Transportadora_Valor_Frete_Terceiro>(
            "TfrmPG_Transportadora_Valor_Frete_Terceiro", [&](TfrmPG_Transportadora_Valor_Frete_Terceiro &t) {
                EXPECT_EQ(t.windowTitle(), "Valores de Frete por Transportadora e Terceiro");
                EXPECT_FALSE(t.btnFiltrar->isVisible());
                // All eight keys of the freight row go into the condition. With one of them
                // missing, values belonging to another freight row would be listed too.
                EXPECT_EQ(t.Sentenca_SQL_Padrao,
                          "Select *  From PG_Transportadora_Valor_Frete_Terceiro  Where ID_Transportadora = 3   and ID_Tipo_Transporte = 1"
                          "   and ID_Tipo_Operacao_Transporte = 1   and ID_SubGrupo_Produto = 2   and ID_Pais = 55   and Codigo_Estado = 35"
                          "   and ID_Municipio = 3550308   and ID_Tipo_Caminhao = 2 Order By ID_Transportadora, ID_Tipo_Transporte, "
                          "          ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,           ID_Pais, Codigo_Estado, ID_Municipio, "
                          "ID_Tipo_Caminhao,           ID_Terceiro ");
                // The fixture inserts third party 2 before third party 1, so this order comes from
                // the sorting and not from the order of insertion.
                EXPECT_EQ(coluna(t.cdsPG_Transportadora_Valor_Frete_Terceiro, "ID_Terceiro"), QStringList({"1", "2"}));
                EXPECT_EQ(t.edtNome_Transportadora->text(), "RAPIDO SUL");
                EXPECT_EQ(t.edtCNPJ_CPF_Transportadora->text(), "04.599.754/0001-60");
                EXPECT_EQ(t.edtDescricao_Tipo_Transporte->text(), "Rodoviário");
                EXPECT_EQ(t.edtDescr_Tipo_Operacao_Transporte->text(), "Entrega");
                EXPECT_EQ(t.edtDescricao_SubGrupo_Produto->text(), "Bobina");
                EXPECT_EQ(t.edtDescricao_Tipo_Caminhao->text(), "Carreta");
                EXPECT_EQ(t.edtNome_Municipio->text(), "São Paulo");
                EXPECT_EQ(t.edtNome_Pais->text(), "Brasil");
                t.cdsPG_Transportadora_Valor_Frete_Terceiro.first();
                EXPECT_EQ(t.edtRazao_Social->text(), "Forjaria Alfa Ltda");

                // Edit: the third party stays, the value is stamped again.
                clock.advance(3600);
                // The clock has moved on by an hour, so values saved from here are stamped 11:00
                // and can be told from the start time of 10:00.
                click(&t, "btnAlterar");
                // The third party is part of the row's key. It can be chosen for a new value but
                // not exchanged on an existing one.
                EXPECT_FALSE(t.btnProcura_Terceiro->isEnabled());
                replaceText(find<vx::DBCalcEdit>(&t, "dbcalcCusto_Unitario_por_Tonelada"), "10,75");
                click(&t, "btnconfirmar");
                EXPECT_TRUE(t.Atualizacao_OK);

                click(&t, "btnIncluir");
                EXPECT_TRUE(t.btnProcura_Terceiro->isEnabled());
                // The picker's result is set directly, without a search. Third party 7 has no row
                // in the fixture, so the name shown next must have come from the picker's result.
                modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [](TfrmProcura_Terceiro_Grid &p) {
                    p.ID_Terceiro_Selecionado = 7;
                    p.Razao_Social_Terceiro_Selecionado = QStringLiteral("Gama Aços Ltda");
                    p.accept();
                });
                click(&t, "btnProcura_Terceiro");
                EXPECT_EQ(t.edtRazao_Social->text(), "Gama Aços Ltda");
                replaceText(find<vx::DBCalcEdit>(&t, "dbcalcCusto_Unitario_por_Tonelada"), "12");
                click(&t, "btnconfirmar");
                EXPECT_TRUE(t.Atualizacao_OK);
                EXPECT_FALSE(t.btnProcura_Terceiro->isEnabled());

                // A picker closed without a choice leaves no third party on the value.
                click(&t, "btnIncluir");
                // The picker is closed without a choice on a row that is still being inserted. The
                // field must read 0, and the insert is then cancelled so that no value for third
                // party 0 is saved.
                modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &p) { reject(p); });
                click(&t, "btnProcura_Terceiro");
                EXPECT_EQ(t.cdsPG_Transportadora_Valor_Frete_Terceiro.fieldByName("ID_Terceiro")->asString(), "0");
                click(&t, "btnCancelar");
            });
        // Everything scripted above runs within this click, and the server is queried once both
        // windows are done.
        click(&w, "btnValores_Especificos_Terceiro");
    });
    // The text ends at the equals sign, so each query below just appends the third party's number
    // and reads the same columns.
    const QString chave = QStringLiteral("ID_Transportadora || '/' || ID_Tipo_Transporte || '/' || ID_Tipo_Operacao_Transporte || '/' || "
                                         "ID_SubGrupo_Produto || '/' || ID_Pais || '/' || Codigo_Estado || '/' || ID_Municipio || '/' || "
                                         "ID_Tipo_Caminhao || '/' || Custo_Unitario_por_Tonelada || '/' || ID_Resp_Inclusao_Alteracao || '/' || "
                                         "Data_Inclusao_Alteracao FROM PG_Transportadora_Valor_Frete_Terceiro WHERE ID_Terceiro = ");
    // The new row has the eight keys of the freight row, which the user never typed, together with
    // the cost, user 1 and the time of 11:00.
    EXPECT_EQ(servidor("SELECT " + chave + "7"), "3/1/1/2/55/35/3550308/2/12/1/2024-03-01 11:00:00");
    // The edited value carries the new cost along with user 1 and the new time, where the fixture
    // had user 9 and 2020. An ordinary change of value is stamped, unlike the carrier correction
    // tested above.
    EXPECT_EQ(servidor("SELECT " + chave + "1"), "3/1/1/2/55/35/3550308/2/10.75/1/2024-03-01 11:00:00");
    EXPECT_EQ(servidor("SELECT " + chave + "2"), "3/1/1/2/55/35/3550308/2/11.5/9/2020-01-01 08:00:00") << "untouched";
}

// ---------------------------------------------------------------- freight cost update

namespace {

class AtualizacaoFrete : public Frete {};

} // namespace

// Walks through the checks one after the other, satisfying each so that the next can speak, and
// then confirms the update twice, first with No and then with Yes. The order of the steps matters,
// as each builds on the carrier, truck type and costs left by the one before.
TEST_F(AtualizacaoFrete, ChecksInOrder_CurrentCostOfTheTruckType_ConfirmedCommandAndReloadedGrid)
{
    // The window is built directly with the main window as its parent and is not run as a modal
    // script, so the test can go on checking it step by step.
    TfrmPG_Atualizacao_Custo_Frete_por_Transportadora w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Atualização de Custo de Frete por Transportadora");

    messages.expect(Information, "Obrigatório selecionar a Transportadora");
    click(&w, "btnAtualizar_Custo_Frete");
    messages.verify();

    escolherTransportadora("RAPIDO SUL");
    click(&w, "btnProcura_Transportadora");
    EXPECT_EQ(w.edtCNPJ_CPF_Transportadora->text(), "04.599.754/0001-60");
    EXPECT_FALSE(w.cdsPG_Transportadora_Valor_Frete.active()) << "no truck type yet: nothing loaded";

    struct Caso {
        const char *atual, *novo, *mensagem;
    };
    // Each pair gets past the checks of the pairs before it. A zero or blank cost is refused
    // first; 12,5 and 12,50 are equal as numbers though typed differently; 99 is a cost the
    // carrier does not have. Only 12,5 to 14 reaches the truck type, so that is checked last.
    const Caso antes_do_tipo[] = {
        {"0", "14", "Obrigatório informar os parametros para efetuar a Atualização do Custo de Frete"},
        {"12,5", "", "Obrigatório informar os parametros para efetuar a Atualização do Custo de Frete"},
        {"12,5", "12,50", "Valores informados são iguais, verifique"},
        {"99", "14", "O custo unitário por tonelada informado não existe. Verifique!!!"},
        {"12,5", "14", "Obrigatório informar o Tipo de Caminhão"},
    };
    for (const Caso &c : antes_do_tipo) {
        SCOPED_TRACE(std::string(c.atual) + " -> " + c.novo);
        custos(w, QString::fromUtf8(c.atual), QString::fromUtf8(c.novo));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(&w, "btnAtualizar_Custo_Frete");
        messages.verify();
    }

    // 13,00 exists only on truck type 2: on truck type 1 the update would change nothing.
    custos(w, "0", "0");
    // The costs were set to zero just before, so the grid is loaded by carrier and truck type with
    // no filter on the cost: one row, at 12,50.
    escolher(w.dblkpTipo_Caminhao, "Toco");
    EXPECT_EQ(coluna(w.cdsPG_Transportadora_Valor_Frete, "Custo_Unitario_por_Tonelada"), QStringList({"12,5"}));
    // This box comes from leaving the current cost, which filters the grid and finds no row. The
    // update button below then refuses for its own reason, so the two are expected separately.
    messages.expect(Information, kSemRegistros);
    custos(w, "13", "14");
    leave(w.edtCusto_Atual);
    messages.verify();
    messages.expect(Information, "O custo unitário por tonelada informado não existe. Verifique!!!");
    click(&w, "btnAtualizar_Custo_Frete");
    messages.verify();
    // The existence check is a count on the server. Now that a truck type is chosen it takes part
    // in the condition, which is why 13 is missing on type 1 although carrier 3 has it on type 2.
    EXPECT_TRUE(enviado("<select_generico><sentenca_sql>Select Count(*) as Contador  From PG_Transportadora_Valor_Frete  Where "
                        "ID_Transportadora = 3   and Custo_Unitario_por_Tonelada = 13   and ID_Tipo_Caminhao = 1</sentenca_sql></select_generico>"));

    // Truck type 2 at 12,50: the grid lists its two rows; No changes nothing.
    custos(w, "0", "0");
    escolher(w.dblkpTipo_Caminhao, "Carreta");
    EXPECT_EQ(w.cdsPG_Transportadora_Valor_Frete.recordCount(), 3) << "every row of the carrier and truck type";
    custos(w, "12,5", "14");
    // Leaving the field narrows the grid from three rows to the two at 12,50, so the user sees
    // what the update will touch before confirming it.
    leave(w.edtCusto_Atual);
    EXPECT_EQ(coluna(w.cdsPG_Transportadora_Valor_Frete, "Nome_Municipio"), QStringList({"São Paulo", "Curitiba"}));
    // In the statement the cost is written with a decimal point, 12.5, while the command sent
    // later writes it with a comma. Mixing up the two forms would break one or the other.
    EXPECT_TRUE(w.sSQL.endsWith(" and A.Custo_Unitario_por_Tonelada = 12.5 Order By C.ID_Tipo_Operacao_Transporte, G.ID_Pais, "
                                "          G.Codigo_Estado, G.ID_Municipio, D.ID_SubGrupo_Produto"))
        << w.sSQL.toStdString();
    const QString pergunta = QStringLiteral("Os valores serão alterados de R$ 12,50 para R$ 14,00\r Atenção, essa operação é irreversível!!!!! "
                                            "\r Confirma atualização do Custo do Frete por Tonelada?");
    // The records are cleared so that the next check speaks only of what happens after the answer
    // No.
    session.server.clearRecords();
    messages.expect(Confirmation, pergunta, Answer::No);
    click(&w, "btnAtualizar_Custo_Frete");
    messages.verify();
    EXPECT_FALSE(algumContem("atualizar_custo_frete_por_transportadora"));
    EXPECT_EQ(w.edtCusto_Atual->value(), vx::Decimal::fromString(u"12.5")) << "the costs stay typed";

    // The same question comes again without retyping anything, because the refused attempt kept
    // carrier, truck type and costs.
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(&w, "btnAtualizar_Custo_Frete");
    messages.verify();
    // The command names the old cost as well as the new one, so the server can limit the change to
    // rows at 12,5. It also carries the user who is answerable for it, here 1.
    EXPECT_TRUE(enviado("<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
                        "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual>"
                        "<custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
                        "<id_resp_inclusao_alteracao>1</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>"));
    // Clearing both costs after a successful update keeps a second click from repeating an
    // operation that cannot be undone.
    EXPECT_TRUE(w.edtCusto_Atual->value().isZero());
    EXPECT_TRUE(w.edtCusto_Novo->value().isZero());
    // The order follows operation type and then place: Entrega in São Paulo now at 14, Entrega in
    // Curitiba still at 13, and Coleta in Curitiba now at 14. The row at 13 was not at the old
    // cost and so was left alone.
    EXPECT_EQ(coluna(w.cdsPG_Transportadora_Valor_Frete, "Custo_Unitario_por_Tonelada"), QStringList({"14", "13", "14"}))
        << "every row of the truck type again, with the new costs";
    EXPECT_EQ(servidor("SELECT Custo_Unitario_por_Tonelada FROM PG_Transportadora_Valor_Frete WHERE ID_Tipo_Caminhao = 1 "
                       "AND ID_Transportadora = 3"),
              "12.5")
        << "other truck types keep theirs";
}

TEST_F(AtualizacaoFrete, ARefusedUpdateIsShownAndKeepsWhatWasTyped)
{
    // The server is told beforehand to answer this command with a rejection, so the test sees how
    // the window deals with the answer and not how the server reaches it.
    session.server.reply("Geral", "atualizar_custo_frete_por_transportadora",
                         "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Recusado pelo servidor.</mensagem_rejeicao>"
                         "</atualizar_custo_frete_por_transportadora>");
    TfrmPG_Atualizacao_Custo_Frete_por_Transportadora w(&session.main());
    showWindow(&w);
    atualizarDe20Para21(w, Information, "Recusado pelo servidor.");
    // After a rejection the typed cost stays, so the user can correct it or try again. A completed
    // update clears it.
    EXPECT_EQ(w.edtCusto_Novo->value(), vx::Decimal(21));
}

TEST_F(AtualizacaoFrete, AnUpdateThatChangedNothingSaysSo)
{
    // The canned answer reports zero changed rows and no rejection. The window must tell this
    // apart from a success, although it cleans up in the same way.
    session.server.reply("Geral", "atualizar_custo_frete_por_transportadora",
                         "<atualizar_custo_frete_por_transportadora><linhas_alteradas>0</linhas_alteradas>"
                         "</atualizar_custo_frete_por_transportadora>");
    TfrmPG_Atualizacao_Custo_Frete_por_Transportadora w(&session.main());
    showWindow(&w);
    atualizarDe20Para21(w, Information, "Nenhum custo de frete foi alterado.");
    EXPECT_TRUE(w.edtCusto_Novo->value().isZero()) << "the update ran: the costs are cleared and the grid reloaded";
    // Carrier 4 has a single row for this truck type, and it is listed again after the reload.
    EXPECT_EQ(w.cdsPG_Transportadora_Valor_Frete.recordCount(), 1);
}

TEST_F(AtualizacaoFrete, TheServerRefusesAnUpdateInAnotherUsersName)
{
    // Only the client's idea of the current user changes; the session still belongs to the user
    // who opened it. The server compares the two and does not rely on the user named in the
    // command.
    session.main().Entidade_Atual = 9; // not the session's user
    TfrmPG_Atualizacao_Custo_Frete_por_Transportadora w(&session.main());
    showWindow(&w);
    atualizarDe20Para21(w, Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    // The cost is read from the server, as an error box alone would not prove that nothing was
    // written.
    EXPECT_EQ(servidor("SELECT Custo_Unitario_por_Tonelada FROM PG_Transportadora_Valor_Frete WHERE ID_Transportadora = 4"), "20");
}

namespace {

// The same rows without the rights to the freight table and the cost update, to show that the
// refusal comes from the server even when the windows are reached some other way than the menu.
class FreteSemDireitos : public Frete {
protected:
    FreteSemDireitos() : Frete({}, false) {}
};

} // namespace

TEST_F(FreteSemDireitos, WithoutTheMenuItemsTheServerRefusesAValuePerThirdPartyAndTheCostUpdate)
{
    modals.expect<TfrmPG_Transportadora_Valor_Frete_Terceiro>(
        "TfrmPG_Transportadora_Valor_Frete_Terceiro", [&](TfrmPG_Transportadora_Valor_Frete_Terceiro &t) {
            // The list is filled in spite of the missing rights, so what is refused below is the
            // saving and not the reading.
            ASSERT_EQ(t.cdsPG_Transportadora_Valor_Frete_Terceiro.recordCount(), 2);
            click(&t, "btnAlterar");
            replaceText(find<vx::DBCalcEdit>(&t, "dbcalcCusto_Unitario_por_Tonelada"), "1");
            messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
            click(&t, "btnconfirmar");
            messages.verify();
            EXPECT_FALSE(t.Atualizacao_OK);
            // The refused save leaves the window open, so the script has to close it itself for
            // open() to return.
            t.reject();
        });
    // The third argument prepares the window before it runs. It supplies the eight keys that the
    // freight table's button would otherwise hand over.
    vx::WindowRegistry::instance().open("TfrmPG_Transportadora_Valor_Frete_Terceiro", &session.main(), [](QWidget &t) {
        // These are the keys of the first freight row, the one with the two third-party values
        // counted in the script. Each name must match the window's property exactly, since
        // properties are set by name.
        const std::pair<const char *, int> chaves[] = {{"ID_Transportadora_Selecionada", 3}, {"ID_Tipo_Transporte_Selecionado", 1},
                                                       {"ID_Tipo_Operacao_Transporte_Selecionada", 1}, {"ID_SubGrupo_Produto_Selecionado", 2},
                                                       {"ID_Pais_Selecionado", 55}, {"Codigo_Estado_Selecionado", 35},
                                                       {"ID_Municipio_Selecionado", 3550308}, {"ID_Tipo_Caminhao_Selecionado", 2}};
        for (const auto &[nome, valor] : chaves)
            t.setProperty(nome, valor);
    });
    // The fixture has no value of 1, so a count of 0 means that the typed cost never reached the
    // table.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Transportadora_Valor_Frete_Terceiro WHERE Custo_Unitario_por_Tonelada = 1"), "0");

    // The second half tries the other withheld right. The command is confirmed and sent, and the
    // cost of 20 must survive it.
    TfrmPG_Atualizacao_Custo_Frete_por_Transportadora w(&session.main());
    showWindow(&w);
    atualizarDe20Para21(w, Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    EXPECT_EQ(servidor("SELECT Custo_Unitario_por_Tonelada FROM PG_Transportadora_Valor_Frete WHERE ID_Transportadora = 4"), "20");
}

// ---------------------------------------------------------------- freight-cost report

TEST_F(Frete, CostReport_AllCarriers_GroupPerCarrier_ThirdPartyLines_UnknownTruckTypePrints)
{
    abrir<TfrmPG_Transportadora_Valor_Frete_Relatorio>(
        "TfrmPG_Transportadora_Valor_Frete_Relatorio", [&](TfrmPG_Transportadora_Valor_Frete_Relatorio &w) {
            EXPECT_EQ(w.windowTitle(), "Relatório de Custo de Frete por Transportadora");
            // The preview is queued before the print click that opens it. The page checks run in
            // its script, while the report model is alive.
            modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &p) {
                ASSERT_EQ(p.model().pageCount(), 1);
                const vx::report::Page &pagina = p.model().page(0);
                EXPECT_EQ(pagina.size, QSizeF(297, 210)) << "A4 landscape";
                EXPECT_EQ(pagina.texts("qrdbNome_Razao_Transportadora"), QStringList({"RAPIDO SUL", "EXPRESSO"})) << "one group each";
                EXPECT_EQ(pagina.texts("qrlCNPJ_CPF_Transportadora"), QStringList({"04.599.754/0001-60", "11.222.333/0001-81"}));
                EXPECT_EQ(pagina.text("qrlNome_Empresa"), "Vandrelux Aços Planos Ltda");
                // Five lines belong to carrier 3 and the last one to carrier 4. The lists read
                // below run in the same order, so one index means the same line in each of them.
                EXPECT_EQ(pagina.texts("qrlMunicipio"),
                          QStringList({"SP - São Paulo", "PR - Curitiba", "SP - São Paulo", "PR - Curitiba", "PR - Curitiba", "SP - São Paulo"}));
                EXPECT_EQ(pagina.texts("qrdbDescricao_Tipo_Caminhao"), QStringList({"Toco", "", "Carreta", "Carreta", "Carreta", "Carreta"}))
                    << "the row of an unknown truck type prints with an empty type";
                // Index 1 is the line priced per trip, the one whose truck type is empty. Reading
                // it with value() gives an empty text if the line is missing, so the check fails
                // without reading past the list.
                EXPECT_EQ(pagina.texts("qrdbCusto_Total_por_Viagem").value(1), "150,00");
                EXPECT_EQ(pagina.texts("qrdbCusto_Unitario_por_Tonelada").last(), "20,00");
                EXPECT_EQ(pagina.texts("qrlTerceiro").size(), 2) << "two values of one row, none for the others";
                // Both lists are sorted before comparing, so the test does not depend on the order
                // in which the two third parties print.
                QStringList terceiros = pagina.texts("qrdbRazao_Social");
                terceiros.sort();
                EXPECT_EQ(terceiros, QStringList({"Beta Comércio Ltda", "Forjaria Alfa Ltda"}));
                QStringList custos = pagina.texts("qrdbCusto_Terceiro");
                custos.sort();
                EXPECT_EQ(custos, QStringList({"11,00", "11,50"}));
                // The values print under their row, the third of carrier 3.
                EXPECT_GT(pagina.find("qrlTerceiro").front()->rect.top(), pagina.find("qrlMunicipio")[2]->rect.top());
                // Together with the check before it, this places both third-party lines between
                // the third and the fourth freight line: the first of them starts below one and
                // the last starts above the other.
                EXPECT_LT(pagina.find("qrlTerceiro").back()->rect.top(), pagina.find("qrlMunicipio")[3]->rect.top());
                EXPECT_EQ(pagina.text("qrlResponsavel_Impressao"), "Responsável Impressão: Ana Souza");
                EXPECT_EQ(pagina.text("qrlPagina"), "Página: 1");
            });
            click(&w, "btnImprimir");
            EXPECT_TRUE(w.isVisible()) << "the filter stays open";

            // Carrier 5 has no rows, so a message takes the place of an empty preview. No preview
            // is queued for this click.
            escolherTransportadora("SEM TABELA");
            click(&w, "btnProcura_Transportadora");
            messages.expect(Information, "Não existem registros a serem impressos");
            click(&w, "btnImprimir");
            messages.verify();
        });
}

// ---------------------------------------------------------------- consolidated freight report

namespace {

// Two receipts of March with equal figures (the second at 23:59:59 of the last day), one whose
// freight the supplier pays, one of April; a finished loading with two invoice requests and two
// invoices of one customer, and one not finished.
const QString kConsolidadoFixture = QStringLiteral(
    "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, ID_Tipo_Caminhao) VALUES (1, 1, 2);"
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao) VALUES (1, 1, 1);"
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_Responsavel_Frete, ID_Transportadora, "
    "ID_PT_Entrada_Saida, Data_Entrada_NF_Receb, Custo_Frete_NF_Receb) VALUES "
    "(1, 1, 1, 2, 2, 3, 1, '2024-03-05 09:00:00', 100.00), (2, 1, 1, 2, 2, 3, 1, '2024-03-31 23:59:59', 100.00),"
    "(3, 1, 1, 2, 1, 3, 1, '2024-03-06 09:00:00', 100.00), (4, 1, 1, 2, 2, 3, 1, '2024-04-01 00:00:00', 100.00);"
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Quantidade_Recebida, Quantidade_Bruta_Recebida, "
    "Outras_Despesas_Acessorias) VALUES (1, 1, 10, 10.1, 1), (1, 2, 5, 5.1, 2), (2, 1, 10, 10.1, 1), (2, 2, 5, 5.1, 2), (3, 1, 1, 1, 1),"
    "(4, 1, 1, 1, 1);"
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Tipo_Distribuicao, ID_Transportadora, "
    "ID_Tipo_Caminhao, Data_Inclusao, Custo_Unit_Frete_por_Tonelada, Valor_Custos_Extras) VALUES "
    "(7, 1, 4, 2, 4, 1, '2024-03-10 08:00:00', 50.00, 20.00), (8, 1, 3, 2, 4, 1, '2024-03-11 08:00:00', 50.00, 20.00);"
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, Quantidade_Carregada, Quantidade_Bruta_Carregada) VALUES "
    "(7, 1, 4, 4.05), (7, 2, 3, 3.05), (8, 1, 9, 9);"
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Status_Solicitacao_NF, ID_Carregamento) VALUES "
    "(70, 1, 2, 5, 7), (71, 1, 2, 5, 7);"
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Carregamento) VALUES "
    "(1, 700, 1, 2, 2, 7), (1, 701, 1, 2, 3, 7), (1, 702, 1, 2, 2, 8);");

class ConsolidadoFrete : public Frete {
protected:
    // The receipts and loadings are added to the common rows because they use the carriers, third
    // parties and truck types defined there.
    ConsolidadoFrete() : Frete(kConsolidadoFixture) {}
};

} // namespace

TEST_F(ConsolidadoFrete, PeriodRequired_EmptyPeriodSaysSo)
{
    abrir<TfrmPG_Transportadora_Relatorio_Consolidado_Frete>(
        "TfrmPG_Transportadora_Relatorio_Consolidado_Frete", [&](TfrmPG_Transportadora_Relatorio_Consolidado_Frete &w) {
            EXPECT_EQ(w.windowTitle(), "Relatório Consolidado de Frete");
            // Only the start is set, so the period is incomplete and the print is refused.
            w.dtpData_Inicial->setDate(QDate(2024, 3, 1));
            messages.expect(Information, "Obrigatório informar o período");
            click(&w, "btnImprimir");
            messages.verify();

            // The period now ends on 29 February, a day before it starts on 1 March. It is
            // complete, so the first check passes, and it is answered like any other period
            // without data.
            w.dtpData_Final->setDate(QDate(2024, 2, 29));
            messages.expect(Information, "Não existem dados com as datas informadas");
            click(&w, "btnImprimir");
            messages.verify();
            EXPECT_TRUE(w.isVisible());
            // Neither attempt closed the window, so the script does it.
            reject(w);
        });
}

TEST_F(ConsolidadoFrete, EachDocumentCountsOnce_EqualDocumentsAllSum_EndDayWhole_TotalWithoutFreight)
{
    abrir<TfrmPG_Transportadora_Relatorio_Consolidado_Frete>(
        "TfrmPG_Transportadora_Relatorio_Consolidado_Frete", [&](TfrmPG_Transportadora_Relatorio_Consolidado_Frete &w) {
            // March as a whole is the period. The receipt at 23:59:59 on the 31st must count and
            // the one at midnight on 1 April must not, so the end date has to cover its full day
            // and no more.
            w.dtpData_Inicial->setDate(QDate(2024, 3, 1));
            w.dtpData_Final->setDate(QDate(2024, 3, 31));
            modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &p) {
                const vx::report::Page &pagina = p.model().page(0);
                EXPECT_EQ(pagina.size, QSizeF(297, 210));
                EXPECT_EQ(pagina.text("qrlTitulo"), "Relatório de Conciliação de Frete");
                EXPECT_EQ(pagina.text("qrlNome_Empresa"), "Vandrelux Aços Planos Ltda");
                EXPECT_EQ(pagina.texts("qrdbNome_Razao_Transportadora"), QStringList({"EXPRESSO", "RAPIDO SUL"}));
                // The loading belongs to third party 2 and the receipts to third party 1, so each
                // line shows the party of its own documents.
                EXPECT_EQ(pagina.texts("qrdbRazao_Social_Terceiro"), QStringList({"Beta Comércio Ltda", "Forjaria Alfa Ltda"}));
                // The loading has its own truck type, 1. The receipts reach theirs through the
                // gate entry and the truck registered there, which is of type 2.
                EXPECT_EQ(pagina.texts("qrdbTipo_Veiculo"), QStringList({"Toco", "Carreta"}));
                EXPECT_EQ(pagina.texts("qrdbTipo"), QStringList({"Saída", "Entrada"}));
                // Each receipt weighs 10 + 5 = 15, and two of them make 30. The loading weighs 4 +
                // 3 = 7; joined with two requests and two invoices it would count four times and
                // give 28. Removing duplicates by equal figures would in turn lose one of the
                // receipts.
                EXPECT_EQ(pagina.texts("qrdbPeso_Liquido"), QStringList({"7,000", "30,000"}))
                    << "the loading once for its two requests and invoices; both equal receipts, the last at 23:59:59";
                // The gross weights follow the same rule: 4,05 + 3,05 = 7,10 for the loading and
                // twice 10,1 + 5,1, that is 30,40, for the receipts.
                EXPECT_EQ(pagina.texts("qrdbPeso_Bruto"), QStringList({"7,100", "30,400"}));
                // The loading shows its cost per ton, 50, while the receipts show the sum of their
                // freight costs, 100 + 100.
                EXPECT_EQ(pagina.texts("qrdbFrete_Tonelada"), QStringList({"50,00", "200,00"}));
                // The loading contributes its extra costs of 20. Each receipt adds 1 + 2 from its
                // items, so the pair gives 6.
                EXPECT_EQ(pagina.texts("qrdbOutras_Despesas_Acessorias"), QStringList({"20,00", "6,00"}));
                EXPECT_EQ(pagina.text("qrlTotal"), "TOTAL");
                // The totals add both lines: 7 + 30 = 37 net, 7,1 + 30,4 = 37,5 gross and 20 + 6 =
                // 26 in other expenses. The last prints with three decimals, unlike the amounts
                // above it.
                EXPECT_EQ(pagina.text("qrlTotal_Peso_Liquido"), "37,000");
                EXPECT_EQ(pagina.text("qrlTotal_Peso_Bruto"), "37,500");
                EXPECT_EQ(pagina.text("qrlTotal_Outras_Despesas_Acessorias"), "26,000");
                // A cost per ton and a sum of freight costs share this column, so adding them
                // would mean nothing. The test wants the item to be absent, not merely blank.
                EXPECT_EQ(pagina.item("qrlTotal_Frete_Tonelada"), nullptr) << "the freight has no total";
                EXPECT_EQ(pagina.text("qrlResponsavel_Impressao"), "Responsável Impressão: Ana Souza");
            });
            click(&w, "btnImprimir");
            // This window closes itself once the preview is done, so the script needs no reject
            // here, unlike the filter of the cost report, which stays open for another print.
            EXPECT_EQ(w.result(), QDialog::Accepted) << "the filter closes after the preview";
        });
}
