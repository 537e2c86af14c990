// The third-party register: opening on a caller's select or through the filter dialog, the
// confirm rules in order, the follow-up commands of an insert, the rights of its buttons and
// the blinking of the credit analysis button.

#include "client/registers/UfrmPG_Terceiro.h"
#include "client/registers/UfrmProcura_Terceiro.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>

// Declared here by hand, so a change to the function's name or parameters must be repeated on this
// line or the test no longer links.
void registerWindows_UfrmPG_Terceiro();

using namespace vx::test;

namespace {

// Third party 10 is a company with type 2 (Fornecedor) and 11 is a person with type 1 (Cliente),
// which covers both refusals of the credit analysis. Argentina, with its own state and town, is
// there for the foreign document case, and the single sales destination is the one a new customer
// receives.
const QString kTerceiroFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz Aços');"
    "INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil'), (32, 'Argentina');"
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES (55, 35, 'São Paulo', 'SP'), (32, 1, 'Buenos Aires', 'BA');"
    "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3550308, 'São Paulo'),"
    " (32, 1, 100, 'La Plata');"
    "INSERT INTO PG_Segmento_Mercado (ID_Segmento_Mercado, ID_Empresa, Descr_Segmento_Mercado) VALUES (1, 1, 'Automotivo');"
    "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES (1, 'Cliente'), (2, 'Fornecedor'),"
    " (4, 'Fornecedor Improdutivo');"
    "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Venda Estadual');"
    "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (7, 1, 'Sete', 'S');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Endereco, Bairro,"
    " DDD_Comercial, Telefone_Comercial, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef,"
    " Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado) VALUES"
    " (10, 1, 'ACME', 'ACME Ltda', 'J', '11222333000181', 'Rua A', 'Centro', '11', '44332211', 55, 35, 3550308, 1, 'N', 'N', 'N'),"
    " (11, 1, 'João', 'João da Silva', 'F', '39053344705', 'Rua B', 'Centro', '11', '44332212', 55, 35, 3550308, 1, 'N', 'N', 'N');"
    "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 2), (11, 1);");

// The select a caller would hand over, giving one known record: a company, supplier, in São Paulo.
const QString kSelect10 = QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = 10");

class CadastroTerceiro : public RegistroTeste {
protected:
    CadastroTerceiro() : RegistroTeste(kTerceiroFixture)
    {
        // The class has to be in the registry before abrir can open it by name.
        registerWindows_UfrmPG_Terceiro();
        // The third parties' menu itself: the register reads; dar() gives its item, which writes.
        session.server.grant({"PG_Terceiros"});
    }

    // Gives the menu item that allows writing, together with the behaviours a test needs. Tests
    // that do not call it see the register with reading rights.
    void dar(const QList<int> &comportamentos) { session.server.grant({"PG_Cadastro_Terceiros"}, comportamentos); }

    // Opens the register through the registry on the caller's select.
    void abrir(const QString &select, const std::function<void(TfrmPG_Terceiro &)> &script)
    {
        Modals modals;
        modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", script);
        // The select is set by the callback that open receives. Without that property the register
        // starts with the filter dialog instead.
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main(),
                                            [&](QWidget &w) { w.setProperty("Sentenca_SQL_Atual", select); });
    }

    // Fills a new third party that passes every confirm rule.
    static void preencher(TfrmPG_Terceiro &w)
    {
        // Values go straight into the dataset, so no field is left and only the rules of the
        // confirm come into play. The record must already be in insert mode. The type of third
        // party is not set here, because it is held by the dblkpTipo_Terceiro combo and not by one
        // of these fields.
        auto &ds = w.cdsPG_Terceiro;
        auto set = [&ds](const char *campo, const QString &valor) { ds.fieldByName(campo)->setAsString(valor); };
        set("Nome_Fantasia", "Novo");
        set("Razao_Social", "Novo Cliente Ltda");
        set("CNPJ_CPF", "55667788000186");
        set("Endereco", "Rua C");
        set("Bairro", "Centro");
        set("DDD_Comercial", "11");
        set("Telefone_Comercial", "40001000");
        set("ID_Pais", "55");
        set("Codigo_Estado", "35");
        set("ID_Municipio", "3550308");
        set("ID_Segmento_Mercado", "1");
    }

    QStringList seguimento()
    {
        QStringList r;
        // The outer loop goes over the commands, so the result keeps the order in which they were
        // sent, and comparing it with a list also checks that order. The opening tag at the start
        // of the text identifies each command.
        for (const QString &c : session.server.commandTexts())
            for (const char *nome : {"<inserir_pg_terceiro_tipo>", "<inserir_pg_destino_venda_terceiro>", "<update_pg_terceiro_representante>",
                                     "<atualizar_terceiro_nas_outras_filiais>"})
                if (c.startsWith(QLatin1String(nome)))
                    r << c;
        return r;
    }
};

} // namespace

// The row holds codes for its place (55, 35, 3550308), and the three name boxes must show the
// matching names.
TEST_F(CadastroTerceiro, CallersSelect_ShowsTheRowWithItsNamesAndCompany)
{
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Clientes/Fornecedores");
        EXPECT_EQ(coluna(w.cdsPG_Terceiro, "ID_Terceiro"), QStringList({"10"}));
        EXPECT_EQ(w.edtNome_Municipio->text(), "São Paulo");
        EXPECT_EQ(w.edtNome_Estado->text(), "São Paulo");
        EXPECT_EQ(w.edtNome_Pais->text(), "Brasil");
        EXPECT_EQ(w.lblEmpresa->text(), "Empresa: Matriz Aços");
        // The type is not a column of the third party: it comes from the row (10, 2) of
        // PG_Terceiro_Tipo.
        EXPECT_EQ(w.Tipo_Terceiro_Selecionado(), 2);
        EXPECT_EQ(w.lblCNPJ_CPF->text(), "CNPJ");
    });
}

// Opening without a select must not load all the third parties. Closing the filter leaves the
// dataset empty and the register open.
TEST_F(CadastroTerceiro, NoCallersSelect_FilterDialogFirst_ClosedWithoutFilteringLeavesItEmpty)
{
    Modals modals;
    bool filtro = false;
    // Both scripts are registered before open, because both windows come up within that one call.
    modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", [&](TfrmPG_Terceiro &w) { EXPECT_TRUE(w.cdsPG_Terceiro.isEmpty()); });
    modals.expect<TfrmProcura_Terceiro>("TfrmProcura_Terceiro", [&](TfrmProcura_Terceiro &f) {
        filtro = true;
        f.reject();
    });
    vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main());
    // Shows that the filter dialog really came up, since the dataset would also be empty if it had
    // been skipped.
    EXPECT_TRUE(filtro);
}

TEST_F(CadastroTerceiro, ConfirmRules_InOrder)
{
    dar({8});
    // campo and valor replace one field of an otherwise good record, pais selects the address, and
    // semTipo clears the type.
    struct Caso {
        const char *campo;
        const char *valor;
        int pais;
        bool semTipo;
        const char *mensagem; // empty: saved
    };
    const Caso casos[] = {
        {"EMail", "ana@", 55, false, "Endereço de E-Mail inválido. Verifique"},
        {"EMail_NFE", "ana@x.com;b@", 55, false, "Endereço de E-Mail inválido. Verifique"},
        {"CNPJ_CPF", "", 55, false, "Obrigatório Informar o CNPJ/CPF do Terceiro"},
        {"CNPJ_CPF", "11222333000182", 55, false, "CNPJ Inválido!"},
        {"Nome_Fantasia", "Novo", 55, true, "É obrigatório informar o Tipo de Cliente/Fornecedor!"},
        {"DDD_Comercial", "", 55, false, "Obrigatório Informar o Telefone Comercial com DDD"},
        {"Bairro", "", 55, false, "Obrigatório Informar o Bairro do Terceiro"},
        {"CNPJ_CPF", "11222333000182", 32, false, ""},
        {"EMail", "ana@x.com", 55, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + "=" + c.valor);
        // Takes away what an earlier case saved, so no case meets a document left by another.
        // Records 10 and 11 of the fixture stay.
        session.server.exec("DELETE FROM PG_Terceiro WHERE ID_Terceiro > 11;");
        abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
            click(&w, "btnIncluir");
            preencher(w);
            // State and town change with the country, since the codes 35 and 3550308 exist only
            // under 55 in the fixture.
            if (c.pais != 55) {
                w.cdsPG_Terceiro.fieldByName("ID_Pais")->setAsInteger(c.pais);
                w.cdsPG_Terceiro.fieldByName("Codigo_Estado")->setAsInteger(1);
                w.cdsPG_Terceiro.fieldByName("ID_Municipio")->setAsInteger(100);
            }
            // Set last so that it wins over what preencher wrote. In the case without a type it
            // writes the same name again, and the empty combo is the fault.
            w.cdsPG_Terceiro.fieldByName(c.campo)->setAsString(QString::fromUtf8(c.valor));
            if (c.semTipo)
                w.dblkpTipo_Terceiro->setCurrentIndex(-1);
            // An empty text marks a case that must be saved. The others must show their message,
            // stay in edit mode and be cancelled before the window closes.
            if (*c.mensagem) {
                messages.expect(Information, QString::fromUtf8(c.mensagem));
                click(&w, "btnconfirmar");
                messages.verify();
                EXPECT_TRUE(w.Editando());
                click(&w, "btnCancelar");
            } else {
                click(&w, "btnconfirmar");
                EXPECT_TRUE(w.Atualizacao_OK);
            }
        });
    }
    EXPECT_EQ(servidor("SELECT EMail FROM PG_Terceiro WHERE ID_Pais = 55 AND ID_Terceiro > 11"), "ana@x.com;");
    // Only the last case is left, because the foreign record was deleted when that case began.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro > 11"), "1");
}

// A new customer needs further rows besides its own, and these are made by commands sent after the
// save. The user here is a representative, so the link is made directly and no window for choosing
// representatives is expected.
TEST_F(CadastroTerceiro, RepresentativeInsertsCustomer_CommandsInOrder_NoRepresentativesWindow)
{
    dar({8});
    // Makes the current user representative 7, who exists in the fixture, so the link command can
    // succeed.
    session.main().ID_Representante_Atual = 7;
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = "7";
    session.server.clearRecords();
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        // For a representative the type is fixed at 1 (Cliente), and the insert below starts with
        // it although the record on screen is of type 2.
        EXPECT_EQ(w.ID_Tipo_Terceiro_Padrao, 1);
        EXPECT_FALSE(w.Editar_ID_Tipo_Terceiro);
        click(&w, "btnIncluir");
        EXPECT_EQ(w.Tipo_Terceiro_Selecionado(), 1);
        preencher(w);
        click(&w, "btnconfirmar");
        ASSERT_TRUE(w.Atualizacao_OK);
    });
    const QString id = servidor("SELECT ID_Terceiro FROM PG_Terceiro WHERE Nome_Fantasia = 'Novo'");
    ASSERT_FALSE(id.isEmpty());
    // All four commands carry the id of the new row, so the record has to be saved first. The copy
    // to the other branches comes last, after type, sales destination and representative are in
    // place.
    EXPECT_EQ(seguimento(),
              QStringList({"<inserir_pg_terceiro_tipo><id_terceiro>" + id + "</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
                           "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>" + id +
                               "</id_terceiro><id_destino_venda>1</id_destino_venda></inserir_pg_destino_venda_terceiro>",
                           "<update_pg_terceiro_representante><id_terceiro>" + id +
                               "</id_terceiro><id_representante>7</id_representante><inserir>-1</inserir></update_pg_terceiro_representante>",
                           "<atualizar_terceiro_nas_outras_filiais><id_terceiro>" + id +
                               "</id_terceiro><operacao_inclusao>-1</operacao_inclusao></atualizar_terceiro_nas_outras_filiais>"}));
    // The sales destination added by the command becomes the customer's default one.
    EXPECT_EQ(servidor("SELECT Destino_Padrao_do_Terceiro FROM PG_Destino_Venda_Terceiro WHERE ID_Terceiro = " + id), "S");
}

TEST_F(CadastroTerceiro, RefusedFollowUpIsTold_TheSavedRecordStays)
{
    dar({8});
    session.main().ID_Representante_Atual = 999; // no such representative: the link is refused
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = "999";
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        click(&w, "btnIncluir");
        preencher(w);
        // The refusal comes from the server after the record was saved. It is shown to the user,
        // but it does not turn the save into a failure.
        messages.expect(Information, QStringLiteral("Representante 999 não encontrado."));
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w.Atualizacao_OK);
    });
    // Counting one row shows that the refused link neither undid the insert nor caused a second
    // one.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro WHERE Nome_Fantasia = 'Novo'"), "1");
}

// The follow-up commands need the id of the new row. Finding it by document would be ambiguous,
// because another row may have the same one.
TEST_F(CadastroTerceiro, NewIdComesFromTheSavedRow_NotFromARepeatedCnpj)
{
    dar({8});
    // Record 5 has the document that preencher writes and a lower id than the other rows, so a
    // lookup by CNPJ could pick it.
    session.server.exec("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES (5, 1, 'Antigo', '55667788000186');");
    session.server.clearRecords();
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        click(&w, "btnIncluir");
        preencher(w);
        click(&w, "btnconfirmar");
        ASSERT_TRUE(w.Atualizacao_OK);
    });
    const QString id = servidor("SELECT ID_Terceiro FROM PG_Terceiro WHERE Nome_Fantasia = 'Novo'");
    // The type must be attached to the new row, and record 5 must be left without any.
    EXPECT_EQ(servidor("SELECT ID_Tipo_Terceiro FROM PG_Terceiro_Tipo WHERE ID_Terceiro = " + id), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Tipo WHERE ID_Terceiro = 5"), "0");
}

// For a user who is no representative but has behaviour 102, confirming a new customer opens the
// window for choosing representatives, already with the right to change them.
TEST_F(CadastroTerceiro, Behaviour102_OpensRepresentativesWindowWithTheChangeGranted)
{
    dar({8, 102});
    session.server.clearRecords();
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        click(&w, "btnIncluir");
        preencher(w);
        // Picks type 1 (Cliente) by its stored value and not by its position in the list.
        w.dblkpTipo_Terceiro->setCurrentIndex(w.dblkpTipo_Terceiro->findData(1));
        // A second Modals inside the script, because this window opens from the confirm click
        // while the register itself is still open.
        Modals janela;
        bool aberta = false;
        janela.expect("TfrmPG_Terceiro_Representante", [&](QWidget &r) {
            aberta = true;
            EXPECT_TRUE(r.property("Habilitacao_para_Alterar_Representantes").toBool());
            EXPECT_EQ(r.property("Nome_Fantasia").toString(), "Novo");
        });
        click(&w, "btnconfirmar");
        EXPECT_TRUE(aberta);
    });
    // The register sends no link of its own here. Choosing representatives is left to the window.
    EXPECT_TRUE(session.server.commandTexts().filter("<update_pg_terceiro_representante>").isEmpty());
}

// Goes from a user without the writing item to one who has it, and then to a register without a
// current record, since the buttons refuse for different reasons in each.
TEST_F(CadastroTerceiro, Rights_InsertLabelsSubWindowsAndHistoryPage)
{
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        // The page is looked up by its widget, so the check does not depend on the order of the
        // tabs.
        const int historico = w.pcPadrao->indexOf(w.tbsHistorico_Financeiro);
        EXPECT_FALSE(w.pcPadrao->isTabVisible(historico));
        messages.expect(Information, "Você não tem Habilitação para acessar este Recurso do Sistema!");
        click(&w, "btnIncluir");
        EXPECT_FALSE(w.Editando());
        // Checked again after the refused insert, which must not bring the history page into view.
        EXPECT_FALSE(w.pcPadrao->isTabVisible(historico));
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro"), "2");

    dar({139});
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        messages.expect(Information, "Usuário atual não tem permissão para impressão de Etiqueta");
        click(&w, "btnImprimir_Etiqueta_Enderecamento");
    });
    // No record has the id 99, so the register opens empty but still skips the filter dialog,
    // because a select was given.
    abrir("Select *  From PG_Terceiro  Where ID_Terceiro = 99", [&](TfrmPG_Terceiro &w) {
        for (const char *botao : {"btnEnderecoCobranca", "btnFiscal", "btnCredito"}) {
            messages.expect(Information, "Obrigatório selecionar um terceiro");
            click(&w, botao);
        }
    });
}

// Two separate matters: who may be analysed, and whether the button blinks for an analysis that
// waits for this user.
TEST_F(CadastroTerceiro, CreditAnalysis_PersonAndNonCustomerRefused_PendingAnalysisBlinks)
{
    abrir("Select *  From PG_Terceiro  Where ID_Terceiro = 11", [&](TfrmPG_Terceiro &w) {
        messages.expect(Information, "Não é permitido realizar análise de crédito para Clientes pessoa física!!!");
        click(&w, "btnAnalise_de_Credito");
        EXPECT_FALSE(w.tmPisca_Botao.isActive());
    });
    // Analyses are tied to the first eight digits of the CNPJ: 11222333 is the root of
    // 11222333000181, the document of record 10. The two rows differ in status and in who included
    // them, so that one can be removed later.
    session.server.exec("INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao)"
                        " VALUES (1, '11222333', 1, 1), (2, '11222333', 2, 9);");
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        // Record 10 passes the person check, being a company, but it is a supplier and so is
        // refused by the next rule.
        messages.expect(Information, "Somente é permitido realizar Análises de Crédito para Clientes!!!");
        click(&w, "btnAnalise_de_Credito");
        ASSERT_TRUE(w.tmPisca_Botao.isActive());
        EXPECT_EQ(w.tmPisca_Botao.interval(), 500);
        // The ticks are fired by hand instead of waiting 500 ms for each. The first must change
        // the colour and the second must change it again, which shows blinking and not a single
        // switch.
        const QColor antes = w.pnBtnAnalise_de_Credito->palette().color(QPalette::Window);
        w.tmPisca_Botao.fire();
        const QColor depois = w.pnBtnAnalise_de_Credito->palette().color(QPalette::Window);
        EXPECT_NE(antes, depois);
        w.tmPisca_Botao.fire();
        EXPECT_NE(w.pnBtnAnalise_de_Credito->palette().color(QPalette::Window), depois);
    });
    // Behaviour 165 held in another company does not make a status-2 analysis wait for the user.
    session.server.exec("DELETE FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1;"
                        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                        " VALUES (2, 1, 165, 'S');");
    // Only the status 2 analysis is left now, and this user does not yet have the behaviour in
    // company 1.
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) { EXPECT_FALSE(w.tmPisca_Botao.isActive()); });
    // The same data with the right given in the current company: the blinking comes back, so the
    // right alone makes the difference.
    dar({165});
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) { EXPECT_TRUE(w.tmPisca_Botao.isActive()); });
}

// Switching from company to person makes the old CNPJ meaningless, so it is emptied at once, and
// the missing document then blocks the save.
TEST_F(CadastroTerceiro, PersonTypeChangeClearsTheDocument_ConfirmFailsUntilCancel)
{
    dar({6});
    abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
        click(&w, "btnAlterar");
        ASSERT_TRUE(w.Editando());
        // A saved document is closed to editing, yet changing the person type still empties it.
        EXPECT_FALSE(w.dbedtCNPJ_CPF->isEnabled());
        escolher(w.dbcbTipo_de_Pessoa, "Física");
        EXPECT_TRUE(w.cdsPG_Terceiro.fieldByName("CNPJ_CPF")->asString().isEmpty());
        EXPECT_EQ(w.lblCNPJ_CPF->text(), "CPF");
        // Confirmed twice to show that a refusal changes nothing: the record stays in edit mode
        // and the second try meets the same rule.
        for (int i = 0; i < 2; ++i) {
            messages.expect(Information, "Obrigatório Informar o CNPJ/CPF do Terceiro");
            click(&w, "btnconfirmar");
            messages.verify();
            EXPECT_TRUE(w.Editando());
        }
        click(&w, "btnCancelar");
        EXPECT_FALSE(w.Editando());
    });
    // Cancelling gives up the emptied document, so the server still has the original CNPJ.
    EXPECT_EQ(servidor("SELECT CNPJ_CPF FROM PG_Terceiro WHERE ID_Terceiro = 10"), "11222333000181");
}

// A third party saved without one of the flags its sub-windows keep: the required check names
// the flag as those windows do, never by its column.
TEST_F(CadastroTerceiro, MissingHiddenFlag_TheRequiredCheckNamesItInPortuguese)
{
    dar({6});
    // Each column is paired with the words the message must use for it. A new required flag
    // without such a caption would show its column name to the user.
    const struct {
        const char *coluna, *legenda;
    } flags[] = {
        {"Suspensao_ICMS_Serv_Benef", "Suspensão de ICMS sobre Insumos no Serviço de Beneficiamento"},
        {"Suspensao_ICMS_Faturamento", "Suspensão/Diferimento de ICMS Faturamento"},
        {"Limite_de_Credito_Seguradora_Negado", "Limite de Crédito Solicitado e Negado pela Seguradora de Crédito"},
    };
    for (const auto &f : flags) {
        SCOPED_TRACE(f.coluna);
        // All three flags are first set back to 'N' and then one is made NULL. The same record is
        // used in every turn, so without the reset the flag emptied before would still be missing
        // and could be the one named.
        session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Suspensao_ICMS_Serv_Benef = 'N', Suspensao_ICMS_Faturamento = 'N',"
                                           " Limite_de_Credito_Seguradora_Negado = 'N' WHERE ID_Terceiro = 10;"
                                           "UPDATE PG_Terceiro SET %1 = NULL WHERE ID_Terceiro = 10;")
                                .arg(QString::fromLatin1(f.coluna)));
        abrir(kSelect10, [&](TfrmPG_Terceiro &w) {
            click(&w, "btnAlterar");
            // The text is compared whole, including the "\r" between its two sentences, so a
            // change to the shared wording of the required check also fails here.
            messages.expect(Information, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo %1 antes de prosseguir")
                                             .arg(QString::fromUtf8(f.legenda)));
            click(&w, "btnconfirmar");
            messages.verify();
            EXPECT_TRUE(w.Editando());
            // Leaves edit mode without saving, so the next turn starts from a record changed only
            // by the update above.
            click(&w, "btnCancelar");
        });
    }
}
