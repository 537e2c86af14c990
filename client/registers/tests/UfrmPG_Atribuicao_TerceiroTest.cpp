// The assignment lists of a third party: sales destinations (one default per customer in the
// company), purchase origins (one default per supplier) and the bordereau banks of a CNPJ
// root; each change one command, then both lists again; drag and drop between the lists; and
// the register opening each window with its third party.

#include "client/registers/UfrmPG_Destino_Venda_Terceiro.h"
#include "client/registers/UfrmPG_Origem_Compra_Terceiro.h"
#include "client/registers/UfrmPG_Terceiro.h"
#include "client/registers/UfrmPG_Terceiro_Banco_Bordero.h"
#include "client/registers/UfrmPG_Terceiro_Credito.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/tests/GridDrag.h"

#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Third party 10 (customer, company 1) and 11 (company 2) share the CNPJ root 11222333.
// Destinations of company 1: 1 Consumo, 2 Industrialização, 3 Revenda, 4 Antigo (not
// available, but assigned to 10 earlier); 10 has 1 (its default) and 4.
const QString kAtribuicaoFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Zeca', 'zeca'), (2, 'Ana', 'ana');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Endereco, ID_Pais,"
    " Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Bloqueado_Venda, Bloqueado_Producao, Limite_de_Credito,"
    " Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora_Anterior,"
    " Limite_de_Credito_Seguradora_Negado, Titulos_Permanecem_em_Carteira, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento)"
    " VALUES (10, 1, 'ACME', 'ACME Ltda', 'J', '11222333000181', 'Rua A', 55, 35, 3550308, 1, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 'N', 'N'),"
    " (11, 2, 'ACME SP', 'ACME Ltda', 'J', '11222333000262', 'Rua A', 55, 35, 3550308, 1, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 'N', 'N');"
    "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Disponivel) VALUES"
    " (1, 1, 'Consumo', 'S'), (1, 2, 'Industrialização', 'S'), (1, 3, 'Revenda', 'S'), (1, 4, 'Antigo', 'N'), (2, 5, 'Da filial', 'S');"
    "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Observacao_ou_Justificativa,"
    " Data_Expiracao, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao, Destino_Padrao_do_Terceiro) VALUES"
    " (1, 10, 1, 'Padrão da casa', '2025-06-30', '2024-01-05 10:00:00', 2, 'S'), (1, 10, 4, NULL, NULL, '2023-01-01 08:00:00', 1, 'N');"
    "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (1, 'Nacional'), (3, 'Importada');"
    "INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,"
    " Origem_Padrao_do_Terceiro) VALUES (10, 1, '2024-01-05 10:00:00', 2, 'S');"
    "INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco, Disponivel) VALUES (1, 'Banco do Brasil', 'S'),"
    " (237, 'Bradesco', 'S'), (341, 'Itaú', 'S'), (999, 'Banco Fechado', 'N');");

// Each test opens a real window against a test server filled with the rows above, works its
// buttons and grids, then reads the commands the server received and the rows left in its tables.
class Atribuicao : public RegistroTeste {
protected:
    // The base class loads the rows first, so the grants below act on a filled database. Of the
    // behaviours granted here, 4 and 176 are the ones the last test takes away in turn.
    Atribuicao() : RegistroTeste(kAtribuicaoFixture)
    {
        session.server.grant({"PG_Cadastro_Terceiros"}, {1, 4, 176});
        // The root's records of every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3});
    }

    // Opens a window through the registry, as the register does, and runs the script while it is
    // open. The script has to close the window itself, which is why every script here ends with
    // reject(w). The property name is fixed, so the helper suits the three assignment windows but
    // not the credit window, which reads ID_Terceiro_Atual.
    template <class W>
    void abrir(const char *classe, int terceiro, const std::function<void(W &)> &script)
    {
        Modals modals;
        // The script is queued before open() is called, because the window is modal and the calls
        // after open() run once it has closed.
        modals.expect<W>(classe, [&](W &w) {
            activate(&w);
            script(w);
        });
        // The third party is handed over as a dynamic property by the callback given to open(), so
        // the window gets its key the same way it does from the register's buttons.
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main(),
                                            [terceiro](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", terceiro); });
    }

    // Filters the recorded commands by their opening tag and keeps the order they were sent in.
    // The match is on a prefix without the closing bracket, so pass the full command name:
    // "update_pg_terceiro" would also catch "update_pg_terceiro_banco_bordero".
    QStringList comandos(const char *nome)
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QLatin1String(nome)))
                r << c;
        return r;
    }
};

} // namespace

// Goes through one session in the window: a refused second default, a plain add, the removal of
// the default, and then a new default with a date. The steps build on each other, since each one
// starts from the lists the previous one left.
TEST_F(Atribuicao, Destinations_ListsOfTheCompany_AddSendsTheCommandStoresNoExpiryAndClears_RemoveSendsTheKeys)
{
    abrir<TfrmPG_Destino_Venda_Terceiro>("TfrmPG_Destino_Venda_Terceiro", 10, [&](TfrmPG_Destino_Venda_Terceiro &w) {
        EXPECT_EQ(w.windowTitle(), "Atribuição de Destino Venda à Clientes/Fornecedores");
        // Of the five destinations, 1 is already assigned, 4 is not available and 5 belongs to
        // company 2, which leaves 2 and 3.
        EXPECT_EQ(coluna(w.cdsDisponiveis, "Descricao_Destino_Venda"), QStringList({"Industrialização", "Revenda"}));
        // A destination no longer available stays listed where it was assigned.
        EXPECT_EQ(coluna(w.cdsSelecionados, "Descricao_Destino_Venda"), QStringList({"Antigo", "Consumo"}));
        // chkPadrao_do_Terceiro shows the flag of the current assigned row. The list opens on
        // Antigo, stored with 'N'; the last row is Consumo, stored with 'S'.
        EXPECT_FALSE(w.chkPadrao_do_Terceiro->isChecked());
        w.cdsSelecionados.last();
        EXPECT_TRUE(w.chkPadrao_do_Terceiro->isChecked());
        // Consumo was stored with responsible 2, and the window shows that person's name instead
        // of the number.
        EXPECT_EQ(w.dbedtDescricao_Resp_Incl_Alteracao->text(), "Ana");
        EXPECT_EQ(w.dbmObservacao_ou_Justificativa->toPlainText(), "Padrão da casa");

        // A second default: refused, nothing sent.
        session.server.clearRecords();
        selectRow(w.DBGDisponiveis, 0);
        // chkPadrao is the input for the next assignment, unlike chkPadrao_do_Terceiro, which
        // mirrors a stored row. Consumo is still the default, so this add must be stopped in the
        // window.
        w.chkPadrao->setChecked(true);
        messages.expect(Information, "Já existe um Destino Venda Padrão Setado para este Cliente");
        click(&w, "btnAdicionar");
        messages.verify();
        EXPECT_TRUE(comandos("update_pg_destino_venda_terceiro").isEmpty());

        w.chkPadrao->setChecked(false);
        // Row 1 is Revenda, so the command below must carry destination 3.
        selectRow(w.DBGDisponiveis, 1);
        w.mmoObservacao_ou_Justificativa->setPlainText("Cliente novo");
        click(&w, "btnAdicionar");
        // An empty expiry date travels as 30/12/1899, the day zero of Delphi dates, and not as an
        // empty tag. The query after the window closes shows that it is stored as NULL, so this
        // date stands for "no expiry" between client and server.
        const QString esperado = QStringLiteral(
            "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
            "<observacao_ou_justificativa>Cliente novo</observacao_ou_justificativa><data_expiracao>30/12/1899</data_expiracao>"
            "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><destino_padrao_do_terceiro>N</destino_padrao_do_terceiro>"
            "<inserir>True</inserir></update_pg_destino_venda_terceiro>");
        EXPECT_EQ(comandos("update_pg_destino_venda_terceiro"), QStringList({esperado}));
        // XML_de_Input keeps the text of the last command, which lets the later step read it
        // without going through the server's records.
        EXPECT_EQ(w.XML_de_Input, esperado);
        // The three inputs go back to empty after a successful add, so a remark, date or default
        // flag cannot slip into the next assignment.
        EXPECT_EQ(w.mmoObservacao_ou_Justificativa->toPlainText(), "");
        EXPECT_TRUE(w.dedtData_Expiracao->isEmpty());
        EXPECT_FALSE(w.chkPadrao->isChecked());
        // Both lists are loaded again after the command: Revenda leaves the available list and
        // takes its place by description in the assigned one.
        EXPECT_EQ(coluna(w.cdsDisponiveis, "Descricao_Destino_Venda"), QStringList({"Industrialização"}));
        EXPECT_EQ(coluna(w.cdsSelecionados, "Descricao_Destino_Venda"), QStringList({"Antigo", "Consumo", "Revenda"}));

        // The records are emptied so that the comparison below sees the removal alone and not the
        // add before it.
        session.server.clearRecords();
        // Remove acts on the current row, so the row is chosen by its key; its position changed
        // when Revenda joined the list.
        w.cdsSelecionados.locate("ID_Destino_Venda", vx::Value(1));
        click(&w, "btnRemover");
        // A removal sends the three keys and inserir False, without remark, date, responsible or
        // default flag.
        EXPECT_EQ(comandos("update_pg_destino_venda_terceiro"),
                  QStringList({"<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>1</id_destino_venda>"
                               "<id_terceiro>10</id_terceiro><inserir>False</inserir></update_pg_destino_venda_terceiro>"}));

        // With the default gone, another default with a date is accepted.
        w.cdsDisponiveis.locate("ID_Destino_Venda", vx::Value(2));
        // This is the same flag that was refused at the start. It passes now because the check
        // looks at the present assignments, and Consumo is no longer among them.
        w.chkPadrao->setChecked(true);
        w.dedtData_Expiracao->setDate(QDate(2025, 12, 31));
        click(&w, "btnAdicionar");
        EXPECT_TRUE(w.XML_de_Input.contains("<data_expiracao>31/12/2025</data_expiracao>"));
        reject(w);
    });
    // In SQL a NULL joined to text makes the whole result NULL, so the date goes through COALESCE
    // and an absent one reads as "nula".
    EXPECT_EQ(servidor("SELECT COALESCE(Data_Expiracao, 'nula') || '|' || Observacao_ou_Justificativa || '|' || ID_Resp_Incl_Alteracao"
                       " || '|' || Destino_Padrao_do_Terceiro FROM PG_Destino_Venda_Terceiro WHERE ID_Destino_Venda = 3"),
              "nula|Cliente novo|1|N");
    // One row with 'S' is left, destination 2: the old default was removed and Revenda was stored
    // with 'N'.
    EXPECT_EQ(servidor("SELECT ID_Destino_Venda FROM PG_Destino_Venda_Terceiro WHERE Destino_Padrao_do_Terceiro = 'S'"), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro WHERE ID_Destino_Venda = 1"), "0");
}

// Uses the mouse path instead of the buttons. Dragging from the available to the assigned grid
// adds, the opposite way removes, and both must obey the same checks as the buttons.
TEST_F(Atribuicao, Origins_SecondDefaultRefused_DragAddsAndRemoves_DropOnItsOwnListDoesNothing)
{
    abrir<TfrmPG_Origem_Compra_Terceiro>("TfrmPG_Origem_Compra_Terceiro", 10, [&](TfrmPG_Origem_Compra_Terceiro &w) {
        EXPECT_EQ(w.windowTitle(), "Atribuição Origem Compra à Clientes/Fornecedores");
        // Origin 1 is already assigned to third party 10, which leaves Importada alone.
        EXPECT_EQ(coluna(w.cdsDisponiveis, "Descricao_Origem_Compra"), QStringList({"Importada"}));
        session.server.clearRecords();
        w.chkPadrao->setChecked(true);
        messages.expect(Information, "Já existe uma Origem Compra Padrão Setada para este Fornecedor");
        // dragRow returns true even though the assignment is refused, so its result says nothing
        // about whether a command was sent. That is checked separately through comandos().
        EXPECT_TRUE(dragRow(w.DBGDisponiveis, 0, w.DBGSelecionados));
        messages.verify();
        EXPECT_TRUE(comandos("update_pg_origem_compra_terceiro").isEmpty());

        w.chkPadrao->setChecked(false);
        // Source and target are the same grid here; without a check of where the row came from,
        // this drop would count as an add.
        EXPECT_TRUE(dragRow(w.DBGDisponiveis, 0, w.DBGDisponiveis));
        EXPECT_TRUE(comandos("update_pg_origem_compra_terceiro").isEmpty());
        EXPECT_TRUE(dragRow(w.DBGDisponiveis, 0, w.DBGSelecionados));
        // ASSERT stops the test when the list does not hold exactly one command, since the next
        // step reads element 0.
        ASSERT_EQ(comandos("update_pg_origem_compra_terceiro").size(), 1);
        // The comparison covers the start of the command with its two keys; the tags after them
        // are left open.
        EXPECT_TRUE(comandos("update_pg_origem_compra_terceiro")[0].startsWith(
            "<update_pg_origem_compra_terceiro><id_origem_compra>3</id_origem_compra><id_terceiro>10</id_terceiro>"));
        // The list is ordered by description, so Importada is row 0 and Nacional row 1. The drag
        // that removes Nacional further down relies on this.
        EXPECT_EQ(coluna(w.cdsSelecionados, "Descricao_Origem_Compra"), QStringList({"Importada", "Nacional"}));
        EXPECT_TRUE(w.cdsDisponiveis.isEmpty());
        // Add with an empty available list sends nothing.
        click(&w, "btnAdicionar");
        // The count is still 1, from the earlier drag, because the records were not cleared in
        // between.
        EXPECT_EQ(comandos("update_pg_origem_compra_terceiro").size(), 1);

        // Row 1 is Nacional, the default; a default may be removed without naming another one
        // first.
        EXPECT_TRUE(dragRow(w.DBGSelecionados, 1, w.DBGDisponiveis));
        // The earlier add is still in the records, so the removal is the last entry and not the
        // first.
        EXPECT_EQ(comandos("update_pg_origem_compra_terceiro").last(),
                  "<update_pg_origem_compra_terceiro><id_origem_compra>1</id_origem_compra><id_terceiro>10</id_terceiro>"
                  "<inserir>False</inserir></update_pg_origem_compra_terceiro>");
        EXPECT_EQ(coluna(w.cdsSelecionados, "Descricao_Origem_Compra"), QStringList({"Importada"}));
        reject(w);
    });
    EXPECT_EQ(servidor("SELECT ID_Origem_Compra || '|' || COALESCE(Data_Expiracao, 'nula') FROM PG_Origem_Compra_Terceiro"), "3|nula");
}

// The assigned banks hang on the first eight digits of the CNPJ and not on the third party. A bank
// added for 10 must therefore show up for 11, and one removed for 11 must be gone for 10 too.
TEST_F(Atribuicao, Banks_TwoThirdPartiesOfOneRootShareTheList)
{
    abrir<TfrmPG_Terceiro_Banco_Bordero>("TfrmPG_Terceiro_Banco_Bordero", 10, [&](TfrmPG_Terceiro_Banco_Bordero &w) {
        EXPECT_EQ(w.windowTitle(), "Atribuição de Bancos para Bordero");
        // 11222333000181 gives 11222333; the third party of the second window, 11222333000262,
        // gives the same root.
        EXPECT_EQ(w.Raiz_CNPJ, "11222333");
        // Bank 999 is left out because its Disponivel is 'N'.
        EXPECT_EQ(coluna(w.cdsDisponiveis, "Razao_Social_Banco"), QStringList({"Banco do Brasil", "Bradesco", "Itaú"}));
        EXPECT_TRUE(w.cdsSelecionados.isEmpty());
        click(&w, "btnRemover"); // nothing selected: nothing sent
        w.cdsDisponiveis.locate("Numero_Registro_Banco", vx::Value(341));
        click(&w, "btnAdicionar");
        EXPECT_EQ(coluna(w.cdsSelecionados, "Razao_Social_Banco"), QStringList({"Itaú"}));
        reject(w);
    });
    // A list with exactly one command also proves that the earlier Remove on an empty list sent
    // nothing. The command carries the root and no third party number.
    EXPECT_EQ(comandos("update_pg_terceiro_banco_bordero"),
              QStringList({"<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj>"
                           "<numero_registro_banco>341</numero_registro_banco><inserir>True</inserir></update_pg_terceiro_banco_bordero>"}));
    // Third party 11 belongs to company 2 and still sees the bank just added through 10.
    abrir<TfrmPG_Terceiro_Banco_Bordero>("TfrmPG_Terceiro_Banco_Bordero", 11, [&](TfrmPG_Terceiro_Banco_Bordero &w) {
        EXPECT_EQ(coluna(w.cdsSelecionados, "Razao_Social_Banco"), QStringList({"Itaú"}));
        EXPECT_TRUE(dragRow(w.DBGSelecionados, 0, w.DBGDisponiveis));
        EXPECT_TRUE(w.cdsSelecionados.isEmpty());
        reject(w);
    });
    // The row removed through 11 was the one added through 10, so the table ends empty.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero"), "0");
}

TEST_F(Atribuicao, Register_OpensEachWindowWithItsThirdParty)
{
    // The property name is part of each case because the credit window takes its third party under
    // another name than the assignment windows.
    struct Caso {
        const char *botao, *classe, *propriedade;
    };
    const Caso casos[] = {
        {"btnCredito", "TfrmPG_Terceiro_Credito", "ID_Terceiro_Atual"},
        {"btnAtribuir_Destino_Venda", "TfrmPG_Destino_Venda_Terceiro", "ID_Terceiro_Selecionado"},
        {"btnAtribuir_Origem_Compra", "TfrmPG_Origem_Compra_Terceiro", "ID_Terceiro_Selecionado"},
        {"btnPG_Terceiro_Banco_Bordero", "TfrmPG_Terceiro_Banco_Bordero", "ID_Terceiro_Selecionado"},
    };
    for (const Caso &c : casos) {
        Modals modals;
        // Two windows are nested here: the register's script runs while the register is open, and
        // the click in it opens the second one on top.
        modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", [&](TfrmPG_Terceiro &cadastro) {
            // The inner window is announced from inside the outer script, before the click, as the
            // click does not return until that window closes.
            modals.expect(c.classe, [&](QWidget &w) {
                EXPECT_EQ(w.property(c.propriedade).toInt(), 10) << c.classe;
                // The expectation hands over a plain QWidget, so the cast is valid only as long as
                // every class in the table derives from QDialog.
                static_cast<QDialog &>(w).reject();
            });
            click(&cadastro, c.botao);
        });
        // The register finds its record through a complete select statement, not through a number;
        // this one leaves third party 10 as its single row.
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main(), [](QWidget &w) {
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = 10"));
        });
    }
}

// The server asks the behaviour the register's button asks: 4 for destinations and origins,
// 176 for the bordereau banks.
TEST_F(Atribuicao, WithoutTheButtonsBehaviour_TheServerRefusesTheCommand)
{
    // The constructor already granted 4 and 176, and a further grant would not take either away.
    // The table is emptied first, so that just the wrong behaviour is left.
    session.server.exec("DELETE FROM CA_Entidade_Comportamento;");
    // With 4 but without 176, the bank window still opens and its button still works; the refusal
    // comes back as an error when the command is sent.
    session.server.grant({}, {4});
    abrir<TfrmPG_Terceiro_Banco_Bordero>("TfrmPG_Terceiro_Banco_Bordero", 10, [&](TfrmPG_Terceiro_Banco_Bordero &w) {
        messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
        click(&w, "btnAdicionar");
        messages.verify();
        reject(w);
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero"), "0");

    // The reverse case: 176 is present and 4 is missing, so the origins command must be refused.
    session.server.exec("DELETE FROM CA_Entidade_Comportamento;");
    session.server.grant({}, {176});
    abrir<TfrmPG_Origem_Compra_Terceiro>("TfrmPG_Origem_Compra_Terceiro", 10, [&](TfrmPG_Origem_Compra_Terceiro &w) {
        messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
        click(&w, "btnAdicionar");
        messages.verify();
        reject(w);
    });
    // The one row is Nacional from the test data; a command let through would have added Importada
    // and made it two.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Origem_Compra_Terceiro"), "1");
}
