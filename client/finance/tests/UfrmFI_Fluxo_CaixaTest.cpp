// Cash flow: the register of entry types; the forecast entries (the list from today on, the
// type rule, the supplier search, the duplicate invoice and the past date refused also on
// edit, the server's own rules); and the cash-flow workbook read back with the independent
// reader (validation, periods, years and months offered, cells, formulas, formats, frames,
// page set-up, columns past Z, an empty section).

#include "client/finance/UfrmFI_Fluxo_Caixa_Previsao.h"
#include "client/finance/UfrmFI_Fluxo_Caixa_Tipo_Lancto.h"
#include "client/finance/UfrmFI_Fluxo_de_Caixa.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Group 1 holds MATRIZ and FILIAL, group 2 OUTRA. Usina (30) is a supplier.
const QString kFluxoCaixaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um'), (2, 'Grupo Dois');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz Ltda', 'MATRIZ', 'S', 1), (2, 'Filial Ltda', 'FILIAL', 'S', 1), (3, 'Outra Ltda', 'OUTRA', 'S', 2);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta Lima', 'marta'), (7, 'Outro Usuário', 'outro');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (30, 1, 'USINA', 'Usina S.A.'), (31, 1, 'ACO', 'Aço S.A.');
INSERT INTO FI_Fluxo_Caixa_Tipo_Lancto (ID_Fluxo_Caixa_Tipo_Lancto, Descr_Fluxo_Caixa_Tipo_Lancto) VALUES
  (1, 'Nota Fiscal de Fornecedor'), (2, 'Folha de Pagamento'), (3, 'Impostos');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2023, 'S'), (2024, 'S'), (2025, 'N'), (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 1, 'S'), (2024, 2, 'S'), (2024, 3, 'S'), (2024, 4, 'N'), (2024, 5, 'S'),
  (2024, 6, 'S'), (2024, 7, 'S'), (2024, 8, 'S'), (2024, 9, 'S'), (2024, 10, 'S'), (2024, 11, 'S'), (2024, 12, 'S'), (2026, 1, 'S');
INSERT INTO Vandrelux_DW.DW_Fluxo_Caixa (Nome_Fantasia_Empresa, Data_do_Processamento, Data_Credito_ou_Pagto, Receita_ou_Despesa,
  Descricao_Receita_ou_Despesa, Valor_Pendente) VALUES
  ('MATRIZ', '2024-03-15 00:00:00', '2024-03-15 00:00:00', '1 - Receita', 'Duplicatas', 100.25),
  ('FILIAL', '2024-03-15 00:00:00', '2024-03-15 00:00:00', '1 - Receita', 'Duplicatas', 50.50),
  ('MATRIZ', '2024-03-15 00:00:00', '2024-03-20 00:00:00', '1 - Receita', 'Duplicatas', 200),
  ('MATRIZ', '2024-03-15 00:00:00', '2024-03-28 00:00:00', '1 - Receita', 'Cheques d''Ouro', 30),
  ('FILIAL', '2024-03-15 00:00:00', '2024-03-20 00:00:00', '2 - Despesa', 'Impostos', 40),
  ('OUTRA', '2024-03-15 00:00:00', '2024-03-15 00:00:00', '1 - Receita', 'Duplicatas', 999),
  ('OUTRA', '2024-03-15 00:00:00', '2024-03-22 00:00:00', '2 - Despesa', 'Impostos', 999),
  ('MATRIZ', '2024-03-14 00:00:00', '2024-03-21 00:00:00', '1 - Receita', 'Duplicatas', 999),
  ('MATRIZ', '2024-03-15 00:00:00', '2024-03-10 00:00:00', '1 - Receita', 'Duplicatas', 999),
  ('MATRIZ', '2024-03-15 00:00:00', '2024-04-10 00:00:00', '1 - Receita', 'Duplicatas', 10);
)");

// Runs the three cash-flow windows against a test server filled from the SQL above. The desktop
// opener is swapped for one that records paths, so a printed workbook can be read back from the
// system folder without starting a spreadsheet program.
class FluxoCaixa : public RegistroTeste {
protected:
    FluxoCaixa() : RegistroTeste(kFluxoCaixaFixture)
    {
        session.server.grant({"FI_Fluxo_Caixa_Tipo_Lancto", "FI_Fluxo_Caixa_Previsao", "FI_Fluxo_Caixa"});
        // The setter hands back the opener it replaces, kept for the destructor. The lambda
        // captures this, so it must not stay installed longer than the fixture lives.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    // The body of a destructor runs before the members are destroyed, so the recording opener is
    // gone before the list it writes to.
    ~FluxoCaixa() override { Definir_Abridor_Desktop(anterior); }

    QString arquivo() const { return QDir(session.systemFolder()).filePath(QStringLiteral("Fluxo de Caixa.xlsx")); }

    // Gives a date in the text form the fixture rows use, so it serves both for inserting and for
    // comparing what the server returns: 15 March 2024 becomes "2024-03-15 00:00:00".
    static QString dia(const QDate &data) { return data.toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }

    // A forecast of company `empresa` on `previsao`.
    void previsao(int id, int empresa, int tipo, const QDate &previsao, const QString &extra = QStringLiteral("'Aluguel', NULL, NULL, NULL, NULL"))
    {
        // The extra text is raw SQL for the last five columns in their order: description,
        // supplier, series, number and issue date. Text in it needs its own quotes. Responsible 7
        // and the 2024 inclusion stamp are fixed on purpose, because other tests check that they
        // show up or survive an edit.
        session.server.exec(QStringLiteral("INSERT INTO FI_Fluxo_Caixa_Previsao (ID_Fluxo_Caixa_Previsao, ID_Empresa, ID_Fluxo_Caixa_Tipo_Lancto,"
                                           " Data_de_Previsao, ID_Resp_Incl_Alteracao, Data_Incl_Alteracao, Valor_do_Lancamento,"
                                           " Descricao_do_Lancamento, ID_Terceiro, Serie_Documento, Numero_Documento, Data_de_Emissao)"
                                           " VALUES (%1, %2, %3, '%4', 7, '2024-01-02 08:00:00', 500, %5);")
                                .arg(id)
                                .arg(empresa)
                                .arg(tipo)
                                .arg(dia(previsao), extra));
    }

    // Chooses the base date and the period, types the opening balance and prints.
    void imprimir(TfrmFI_Fluxo_de_Caixa &w, const QString &base, const QString &ano, const QString &mes, const QString &saldo = {})
    {
        // An empty argument leaves its control as it is, so a later call can build on an earlier
        // one. The order matters: the years offered depend on the base date, and the months on the
        // base date and the year.
        if (!base.isEmpty()) {
            replaceText(w.edtData_Base, base);
            leave(w.edtData_Base);
        }
        if (!ano.isEmpty())
            escolher(w.dblkpAno, ano);
        if (!mes.isEmpty())
            escolher(w.dblkpMes, mes);
        // Without a balance the field keeps what the window put there; the test with 25 dates
        // relies on that to get 0.
        if (!saldo.isEmpty()) {
            replaceText(w.edtSaldo_Inicial, saldo);
            leave(w.edtSaldo_Inicial);
        }
        click(w.btnImprimir);
    }

    // Reads the texts in the order they are offered, so a comparison also checks the sorting and
    // that nothing extra is in the list.
    static QStringList itens(const QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    Abridor_Desktop anterior;
    // Paths given to the desktop, in order of opening. An empty list proves that nothing was
    // opened, and a single entry that the file was handed over once.
    QStringList abertos;
};

} // namespace

// ---- Entry types ----

TEST_F(FluxoCaixa, TiposDeLancamento_AbreDoRegistro_InclusaoComecaNaDescricaoESalva)
{
    Modals modals;
    // The handler is registered before the registry opens the window, and it has to close the
    // window itself at the end, through reject.
    modals.expect<TfrmCE_Cadastro_Codigo>("TfrmFI_Fluxo_Caixa_Tipo_Lancto", [&](TfrmCE_Cadastro_Codigo &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Tipos e Lançamento para Fluxo de Caixa");
        EXPECT_EQ(w.cdsCadastro.recordCount(), 3);
        click(&w, "btnIncluir");
        // Editing starts in the description and not in the code, which is why the code is typed
        // second. Code 4 is the first one free after the three of the fixture.
        EXPECT_EQ(w.focusWidget()->objectName(), "dbedtDescr_Fluxo_Caixa_Tipo_Lancto");
        typeText(&w, "dbedtDescr_Fluxo_Caixa_Tipo_Lancto", "Emprestimos");
        typeText(w.edtCodigo, "4");
        click(&w, "btnconfirmar");
        EXPECT_FALSE(w.Editando());
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Fluxo_Caixa_Tipo_Lancto"), nullptr);
    modals.verify();
    // Read from the server and not from the window's dataset, so the test proves the entry was
    // really stored.
    EXPECT_EQ(servidor("SELECT Descr_Fluxo_Caixa_Tipo_Lancto FROM FI_Fluxo_Caixa_Tipo_Lancto WHERE ID_Fluxo_Caixa_Tipo_Lancto = 4"), "Emprestimos");
}

// ---- Forecasts ----

TEST_F(FluxoCaixa, Previsoes_ListaDeHojeEmDiante_DaEmpresa_SomenteLeituraNaNavegacao)
{
    const QDate hoje = vx::today();
    // One entry for each side of the filter: yesterday's is too old, today's is just inside, the
    // one nine days ahead is inside, and the fourth has a good date but belongs to company 2. Only
    // 2 and 3 may be listed.
    previsao(1, 1, 2, hoje.addDays(-1));
    previsao(2, 1, 2, hoje);
    previsao(3, 1, 3, hoje.addDays(9));
    previsao(4, 2, 2, hoje.addDays(3));
    const auto w = abrir<TfrmFI_Fluxo_Caixa_Previsao>();
    EXPECT_EQ(w->windowTitle(), "Fluxo de Caixa Previsão");
    EXPECT_EQ(coluna(w->cdsFI_Fluxo_Caixa_Previsao, "ID_Fluxo_Caixa_Previsao"), QStringList({"2", "3"}));
    // The name comes from the entry's own responsible, user 7, and not from the user who is logged
    // in, Marta Lima.
    EXPECT_EQ(w->edtResponsavel->text(), "Outro Usuário");
    // While browsing, the entry fields and the supplier search are disabled; they open only
    // through the include or change button.
    for (QWidget *c : std::initializer_list<QWidget *>{w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, w->dbcalcValor_do_Lancamento, w->dbdeData_de_Previsao,
                                                      w->dbedtDescricao_do_Lancamento, w->btnProcura_Fornecedor, w->dbedtNumero_Documento})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
}

// Both attempts differ only in the forecast date, which shows that the date is part of what makes
// an invoice a duplicate: five days ahead is refused, six days ahead is stored.
TEST_F(FluxoCaixa, Previsoes_NotaDeFornecedor_Procura_DuplicadaRecusada_OutraDataAceita)
{
    const QDate hoje = vx::today();
    // The invoice already on the server: supplier 30, series 1, number 900, issued two days ago.
    // The attempts below type no series, and the first is still refused as a duplicate.
    previsao(1, 1, 1, hoje.addDays(5), QStringLiteral("NULL, 30, '1', 900, '%1'").arg(dia(hoje.addDays(-2))));
    const auto w = abrir<TfrmFI_Fluxo_Caixa_Previsao>();
    // Takes the place of the real supplier search under the same window name, so the test can look
    // at what the caller passes in and choose what it gets back.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    Modals modals;
    const auto incluir = [&](const QDate &data) {
        click(w.get(), "btnIncluir");
        EXPECT_TRUE(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto->isEnabled());
        EXPECT_EQ(w->edtResponsavel->text(), "Marta Lima");
        escolher(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, "Nota Fiscal de Fornecedor");
        // The type decides which fields are open: a supplier invoice closes the description and
        // opens the document fields.
        EXPECT_FALSE(w->dbedtDescricao_do_Lancamento->isEnabled());
        EXPECT_TRUE(w->dbedtNumero_Documento->isEnabled());
        // The answer is prepared before the click, because the click opens the search and the
        // handler runs inside it.
        modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
            EXPECT_EQ(b.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3}));
            EXPECT_TRUE(b.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            // The search hands its choice back through properties, which must be set before it is
            // accepted. The blank after the name is deliberate: the window has to show it trimmed.
            b.setProperty("ID_Terceiro_Selecionado", 30);
            b.setProperty("Nome_Fantasia_Terceiro_Selecionado", QStringLiteral("USINA "));
            accept(b);
        });
        click(w->btnProcura_Fornecedor);
        EXPECT_EQ(w->edtFornecedor->text(), "USINA");
        replaceText(w->dbdeData_de_Previsao, vx::dateToStr(data));
        typeText(w->dbcalcValor_do_Lancamento, "1250,40");
        typeText(w->dbedtNumero_Documento, "900");
        replaceText(w->dbdeData_de_Emissao, vx::dateToStr(hoje.addDays(-2)));
        click(w.get(), "btnconfirmar");
    };
    messages.expect(Information, "Nota Fiscal já lançada no Sistema!");
    incluir(hoje.addDays(5));
    messages.verify();
    // A refused save leaves the window in edit mode with nothing stored, so the entry must be
    // cancelled before the next one can be started.
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FI_Fluxo_Caixa_Previsao"), "1");
    click(w.get(), "btnCancelar");

    incluir(hoje.addDays(6));
    EXPECT_FALSE(w->Editando());
    // The new row carries company 1, the logged-in user 1 as responsible, and the value typed as
    // 1250,40 stored as 1250.4. The description must be null, which the query turns into a dash
    // because joining a null would empty the whole text.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa || '|' || ID_Resp_Incl_Alteracao || '|' || ID_Terceiro || '|' || Numero_Documento || '|' ||"
                                      " Valor_do_Lancamento || '|' || IFNULL(Descricao_do_Lancamento, '-') FROM FI_Fluxo_Caixa_Previsao WHERE"
                                      " ID_Fluxo_Caixa_Previsao <> 1")),
              "1|1|30|900|1250.4|-");
    // The test never types an ID, so it asks the server which one the new entry got and checks
    // that the dataset stands on that record.
    const QString novo = servidor("SELECT ID_Fluxo_Caixa_Previsao FROM FI_Fluxo_Caixa_Previsao WHERE ID_Fluxo_Caixa_Previsao <> 1");
    EXPECT_EQ(w->cdsFI_Fluxo_Caixa_Previsao.fieldByName("ID_Fluxo_Caixa_Previsao")->asString(), novo) << "the list shows the new entry";
    EXPECT_FALSE(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto->isEnabled());
    modals.verify();
}

// Switching the type must not leave behind data that the new type hides. The test goes from
// invoice to payroll and back, and each time checks the emptied fields and which required field is
// then asked for.
TEST_F(FluxoCaixa, Previsoes_TrocaDeTipo_EsvaziaOsCamposDaNota_ExigeADescricao_EVoltaEsvaziaADescricao)
{
    const auto w = abrir<TfrmFI_Fluxo_Caixa_Previsao>();
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    Modals modals;
    vx::ClientDataSet &ds = w->cdsFI_Fluxo_Caixa_Previsao;
    click(w.get(), "btnIncluir");
    escolher(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, "Nota Fiscal de Fornecedor");
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        b.setProperty("ID_Terceiro_Selecionado", 31);
        b.setProperty("Nome_Fantasia_Terceiro_Selecionado", QStringLiteral("ACO"));
        accept(b);
    });
    click(w->btnProcura_Fornecedor);
    typeText(w->dbedtSerie_Documento, "2");
    typeText(w->dbedtNumero_Documento, "77");
    replaceText(w->dbdeData_de_Emissao, vx::dateToStr(vx::today()));
    // The last field is left before the type changes, so the invoice data is complete and the null
    // checks that follow have something to prove.
    leave(w->dbdeData_de_Emissao);

    escolher(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, "Folha de Pagamento");
    // The record itself is checked and not just the controls, since values left in disabled fields
    // would still be saved. The supplier's name is shown in a separate edit and is checked on its
    // own below.
    for (const char *campo : {"Serie_Documento", "Numero_Documento", "Data_de_Emissao", "ID_Terceiro"})
        EXPECT_TRUE(ds.fieldByName(campo)->isNull()) << campo;
    EXPECT_EQ(w->edtFornecedor->text(), "");
    EXPECT_FALSE(w->btnProcura_Fornecedor->isEnabled());
    EXPECT_TRUE(w->dbedtDescricao_do_Lancamento->isEnabled());
    // Date and value are filled in so that the description is the one required field still
    // missing, and the message can name it.
    replaceText(w->dbdeData_de_Previsao, vx::dateToStr(vx::today()));
    typeText(w->dbcalcValor_do_Lancamento, "10");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Descrição antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();

    typeText(w->dbedtDescricao_do_Lancamento, "Ferias");
    leave(w->dbedtDescricao_do_Lancamento);
    escolher(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, "Nota Fiscal de Fornecedor");
    // The way back empties the description in the same manner, and supplier 31 chosen earlier does
    // not return.
    EXPECT_TRUE(ds.fieldByName("Descricao_do_Lancamento")->isNull());
    EXPECT_FALSE(w->dbedtDescricao_do_Lancamento->isEnabled());
    // Series, number and issue date are empty as well, but a single message is expected: the check
    // stops at the first missing field, here the supplier.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Fornecedor antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
}

// The stored entry belongs to user 7 and has an old inclusion stamp, so a change made by Marta
// Lima would show if it overwrote either of them.
TEST_F(FluxoCaixa, Previsoes_DataPassadaRecusadaNaInclusaoENaAlteracao_AlteracaoMantemTipoResponsavelEInclusao)
{
    const QDate hoje = vx::today();
    previsao(5, 1, 2, hoje.addDays(2));
    const auto w = abrir<TfrmFI_Fluxo_Caixa_Previsao>();
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto->isEnabled()) << "the type never changes";
    EXPECT_TRUE(w->dbedtDescricao_do_Lancamento->isEnabled());
    replaceText(w->dbdeData_de_Previsao, vx::dateToStr(hoje.addDays(-1)));
    messages.expect(Information, "Data de Previsão não pode ser inferior a Data Atual!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The window stays in edit mode after the refusal, so the date can be corrected without
    // starting the change again.
    EXPECT_TRUE(w->Editando());
    // Today is the earliest date accepted: yesterday was refused just above, and the same edit now
    // goes through.
    replaceText(w->dbdeData_de_Previsao, vx::dateToStr(hoje));
    replaceText(w->dbcalcValor_do_Lancamento, "725,50");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Only value and date have changed: 725,50 is stored as 725.5, while type 2, responsible 7 and
    // the inclusion stamp are as inserted. The query needs no condition because the table holds
    // this one row.
    EXPECT_EQ(servidor("SELECT ID_Fluxo_Caixa_Tipo_Lancto || '|' || ID_Resp_Incl_Alteracao || '|' || Data_Incl_Alteracao || '|' ||"
                       " Valor_do_Lancamento || '|' || Data_de_Previsao FROM FI_Fluxo_Caixa_Previsao"),
              QStringLiteral("2|7|2024-01-02 08:00:00|725.5|") + dia(hoje));

    // The same date rule on a new entry. Value and description are not typed, yet the message is
    // about the date, so that rule is reported ahead of the missing description.
    click(w.get(), "btnIncluir");
    escolher(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, "Impostos");
    replaceText(w->dbdeData_de_Previsao, vx::dateToStr(hoje.addDays(-1)));
    messages.expect(Information, "Data de Previsão não pode ser inferior a Data Atual!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FI_Fluxo_Caixa_Previsao"), "1");
}

// The window fills in the responsible and locks the type, so these two rules cannot be broken
// through its controls. The test writes to the dataset directly to reach the server's own checks.
TEST_F(FluxoCaixa, Previsoes_OServidorRecusaOutroResponsavelETrocaDeTipo)
{
    const QDate hoje = vx::today();
    previsao(5, 1, 2, hoje.addDays(2));
    const auto w = abrir<TfrmFI_Fluxo_Caixa_Previsao>();
    vx::ClientDataSet &ds = w->cdsFI_Fluxo_Caixa_Previsao;
    click(w.get(), "btnIncluir");
    escolher(w->RxDBLkpID_Fluxo_Caixa_Tipo_Lancto, "Impostos");
    replaceText(w->dbdeData_de_Previsao, vx::dateToStr(hoje));
    typeText(w->dbcalcValor_do_Lancamento, "10");
    typeText(w->dbedtDescricao_do_Lancamento, "IPI");
    leave(w->dbedtDescricao_do_Lancamento);
    // Replaces the user that the include button had set. It is done after the last control is
    // left, just before the save.
    ds.fieldByName("ID_Resp_Incl_Alteracao")->setAsInteger(7); // a request written by hand
    // Two messages in this order: first the server's reason, then the window's general one that
    // the changes could not be made.
    messages.expect(Information, "A Previsão é incluída em nome do próprio usuário.").expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Drops the refused entry, so that the change below starts from the stored one.
    click(w.get(), "btnCancelar");

    ds.first();
    click(w.get(), "btnAlterar");
    // The type control is disabled while changing an entry, so 3 is put straight into the field;
    // the server must still hold 2 at the end.
    ds.fieldByName("ID_Fluxo_Caixa_Tipo_Lancto")->setAsInteger(3);
    messages.expect(Information, "O campo ID_Fluxo_Caixa_Tipo_Lancto da Previsão não pode ser alterado.")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Fluxo_Caixa_Tipo_Lancto FROM FI_Fluxo_Caixa_Previsao"), "2");
}

// ---- The workbook ----

TEST_F(FluxoCaixa, Planilha_ValidacaoSemDataSemPeriodoSemLancamentos_NadaEscrito)
{
    TfrmFI_Fluxo_de_Caixa w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Impressao do Fluxo de Caixa");
    messages.expect(Information, "Obrigatório informar a Data Base do Fluxo de Caixa");
    imprimir(w, {}, {}, {});
    messages.verify();
    messages.expect(Information, "Obrigatório informar o período do Fluxo de Caixa");
    // A year without a month does not count as a period, even with the base date in place.
    imprimir(w, "15/03/2024", "2024", {});
    messages.verify();
    messages.expect(Information, "Não existem lançamentos para o período selecionado!");
    // Date and year remain from the call before. May 2024 can be chosen, but no row processed on
    // 15/03/2024 falls in it, so the check for entries is the one that stops the print.
    imprimir(w, {}, {}, "Maio");
    messages.verify();
    EXPECT_TRUE(w.isVisible()) << "the window stays";
    EXPECT_FALSE(QFileInfo::exists(arquivo()));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(FluxoCaixa, Planilha_AnosDisponiveisDesdeADataBase_MesesDesdeOMesDaDataBase_Periodos)
{
    TfrmFI_Fluxo_de_Caixa w(&session.main());
    showWindow(&w);
    replaceText(w.edtData_Base, "15/03/2024");
    leave(w.edtData_Base);
    // 2023 lies before the base date's year and 2025 is marked as not available, which leaves two
    // of the four years.
    EXPECT_EQ(itens(w.dblkpAno), QStringList({"2024", "2026"}));
    escolher(w.dblkpAno, "2024");
    const QStringList meses = itens(w.dblkpMes);
    ASSERT_FALSE(meses.isEmpty());
    EXPECT_EQ(meses.first(), "Março");
    // March to December makes ten. April is among them although the fixture marks it 'N', so the
    // months are not filtered by that flag; the print below even uses April.
    EXPECT_EQ(meses.size(), 10);
    escolher(w.dblkpAno, "2026");
    // The base month limits only the base date's own year: January 2026 is offered although the
    // base date is in March.
    EXPECT_EQ(itens(w.dblkpMes), QStringList({"Janeiro"}));

    escolher(w.dblkpAno, "2024");
    escolher(w.dblkpMes, "Abril");
    click(w.btnImprimir);
    // A month after the base date is taken whole, from its first day. In the base date's own month
    // the period starts on the base date instead, as the next test shows with 15/03.
    EXPECT_EQ(w.Periodo_Inicial, QDate(2024, 4, 1));
    EXPECT_EQ(w.Periodo_Final, QDate(2024, 4, 30));
    EXPECT_EQ(XlsxReader(arquivo()).sheet(1).text("B1"), "Período 01/04/2024 à 30/04/2024");
    EXPECT_EQ(w.result(), QDialog::Accepted) << "the window closes";
}

// Five of the ten fixture rows count: group 1, processed on the base date, due from 15 to 31
// March. The two companies are added together, so 100.25 and 50.50 on the 15th give 150.75.
TEST_F(FluxoCaixa, Planilha_TresDatasDuasReceitasUmaDespesa_CelulasFormulasFormatosMolduras)
{
    TfrmFI_Fluxo_de_Caixa w(&session.main());
    showWindow(&w);
    imprimir(w, "15/03/2024", "2024", "Março", "1.000,00");
    EXPECT_EQ(w.Periodo_Inicial, QDate(2024, 3, 15));
    EXPECT_EQ(abertos, QStringList{arquivo()}) << "handed once to the desktop";
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Kept in a variable because the sheet below is held by reference and may point into the
    // reader.
    const XlsxReader planilha(arquivo());
    const XlsxReadSheet &f = planilha.sheet(1);
    EXPECT_EQ(f.name, "Fluxo de Caixa");
    EXPECT_EQ(f.text("A1"), "Fluxo de Caixa");
    EXPECT_EQ(f.cell("A1").fontSize, 14);
    EXPECT_EQ(f.text("B1"), "Período 15/03/2024 à 31/03/2024");
    EXPECT_EQ(f.cell("B1").fontSize, 10);
    EXPECT_EQ(f.text("A2"), "Data Base: 15/03/2024");
    EXPECT_EQ(f.text("A3"), "Receita ou Despesa");
    EXPECT_EQ(f.text("B3"), "Descrição");
    const QDate datas[] = {QDate(2024, 3, 15), QDate(2024, 3, 20), QDate(2024, 3, 28)};
    for (int i = 0; i < 3; ++i) {
        const XlsxReadCell c = f.cell(vx::XlsxWorkbook::address(3, 3 + i));
        // Excel stores a date as a count of days, here from 30/12/1899, so 15/03/2024 is 45366.
        // Comparing numbers proves that the cell holds a real date and not text.
        EXPECT_EQ(c.number(), double(QDate(1899, 12, 30).daysTo(datas[i]))) << i;
        EXPECT_EQ(c.numberFormat, "dd/mm/yyyy") << i;
        EXPECT_TRUE(c.border) << i;
    }
    EXPECT_EQ(f.text("F3"), "Total");
    EXPECT_EQ(f.cell("F3").align, "right");
    EXPECT_EQ(f.text("A4"), "Saldo Inicial");
    EXPECT_EQ(f.cell("C4").number(), 1000.0);
    EXPECT_TRUE(f.cell("C4").bold);
    EXPECT_EQ(f.cell("C4").borderLeft, "double");
    EXPECT_EQ(f.cell("C4").borderBottom, "double");
    // Each day after the first opens with the closing balance of the day before, so a change of C4
    // in the sheet runs through all the days.
    EXPECT_EQ(f.cell("D4").formula, "=C11");
    EXPECT_EQ(f.cell("E4").formula, "=D11");
    // The total column repeats the opening balance instead of adding up row 4, which would count
    // the carried balances again.
    EXPECT_EQ(f.cell("F4").number(), 1000.0);

    // Lines ordered by description; the apostrophe matched as a quoted literal; other groups,
    // other processing dates and days before the base date left out.
    struct Linha {
        int linha;
        const char *secao, *descricao;
        double c, d, e;
    };
    // Row 7 is missing here because it holds the receipts total, which pushes the first expense
    // line to row 8.
    for (const Linha &l : {Linha{5, "1 - Receita", "Cheques d'Ouro", 0, 0, 30}, Linha{6, "1 - Receita", "Duplicatas", 150.75, 200, 0},
                           Linha{8, "2 - Despesa", "Impostos", 0, 40, 0}}) {
        const QString n = QString::number(l.linha);
        EXPECT_EQ(f.text("A" + n), QString::fromUtf8(l.secao)) << l.linha;
        EXPECT_EQ(f.text("B" + n), QString::fromUtf8(l.descricao)) << l.linha;
        const double valores[] = {l.c, l.d, l.e};
        for (int i = 0; i < 3; ++i) {
            const XlsxReadCell c = f.cell(vx::XlsxWorkbook::address(l.linha, 3 + i));
            EXPECT_EQ(c.number(), valores[i]) << l.linha << "/" << i;
            // The format shows whole numbers, but the cell keeps its cents: 150.75 is stored
            // unrounded. Days without an entry get the same format and frame.
            EXPECT_EQ(c.numberFormat, "#,##0") << l.linha;
            EXPECT_EQ(c.align, "right") << l.linha;
            EXPECT_TRUE(c.border) << l.linha;
        }
        EXPECT_EQ(f.cell("F" + n).formula, QStringLiteral("=SUM(C%1:E%1)").arg(l.linha));
        EXPECT_TRUE(f.cell("F" + n).bold);
    }
    EXPECT_EQ(f.text("A7"), "Total das Receitas");
    EXPECT_TRUE(f.cell("A7").bold && f.cell("A7").border);
    EXPECT_EQ(f.cell("C7").formula, "=SUM(C5:C6)");
    EXPECT_EQ(f.cell("E7").formula, "=SUM(E5:E6)");
    EXPECT_EQ(f.text("A9"), "Total das Despesas");
    // A section with one line still gets a range, from row 8 to row 8.
    EXPECT_EQ(f.cell("C9").formula, "=SUM(C8:C8)");
    EXPECT_EQ(f.text("A10"), "Receitas - Despesas");
    EXPECT_EQ(f.cell("C10").formula, "=C7-C9");
    EXPECT_EQ(f.cell("F10").formula, "=F7-F9");
    EXPECT_EQ(f.text("A11"), "Saldo Final");
    // Opening balance plus receipts minus expenses: 1,150.75 on the 15th, 1,310.75 on the 20th and
    // 1,340.75 on the 28th.
    EXPECT_EQ(f.cell("C11").formula, "=C4 + C7-C9");
    // Reaches the same 1,340.75 from the totals: 1,000 plus 380.75 minus 40. This works only
    // because F4 holds the opening balance.
    EXPECT_EQ(f.cell("F11").formula, "=F4 + F7-F9");
    EXPECT_TRUE(f.cell("C11").bold && f.cell("C11").border);
    EXPECT_EQ(f.cell("F11").numberFormat, "#,##0");
    EXPECT_TRUE(f.cell("B6").border) << "the section's descriptions are framed";
    EXPECT_EQ(f.lastRow(), 11);
    EXPECT_EQ(f.orientation, "landscape");
    EXPECT_EQ(f.paperSize, 9);
    // The file keeps margins in inches, so 5 points are 5/72 of an inch; the comparison allows for
    // rounding in the stored text.
    EXPECT_NEAR(f.marginLeft, 5.0 / 72, 1e-4);
    EXPECT_NEAR(f.marginTop, 5.0 / 72, 1e-4);
    EXPECT_NEAR(f.marginRight, 5.0 / 72, 1e-4);
    EXPECT_NEAR(f.marginBottom, 5.0 / 72, 1e-4);
}

TEST_F(FluxoCaixa, Planilha_VinteECincoDatas_ColunasAlemDeZ_SecaoSemLinhasTotalizaZero)
{
    QString linhas;
    // One receipt for each day from 1 to 25 May, worth as much as its day number, so a value in
    // the wrong column is noticed. With days starting in column C, the 25th lands in AA, the 27th
    // column.
    for (int d = 1; d <= 25; ++d)
        linhas += QStringLiteral("%1('MATRIZ', '2024-05-01 00:00:00', '%2', '1 - Receita', 'Duplicatas', %3)")
                      .arg(linhas.isEmpty() ? QString() : QStringLiteral(", "), dia(QDate(2024, 5, d)))
                      .arg(d);
    session.server.exec(QStringLiteral("INSERT INTO Vandrelux_DW.DW_Fluxo_Caixa (Nome_Fantasia_Empresa, Data_do_Processamento,"
                                       " Data_Credito_ou_Pagto, Receita_ou_Despesa, Descricao_Receita_ou_Despesa, Valor_Pendente) VALUES ")
                        + linhas + QStringLiteral(";"));
    TfrmFI_Fluxo_de_Caixa w(&session.main());
    showWindow(&w);
    imprimir(w, "01/05/2024", "2024", "Maio");
    // Copied by value, because the reader is a temporary that is gone after this statement.
    const XlsxReadSheet f = XlsxReader(arquivo()).sheet(1);
    EXPECT_EQ(f.cell("AA3").number(), double(QDate(1899, 12, 30).daysTo(QDate(2024, 5, 25))));
    EXPECT_EQ(f.text("AB3"), "Total");
    EXPECT_EQ(f.cell("AA5").number(), 25.0);
    EXPECT_EQ(f.cell("AB5").formula, "=SUM(C5:AA5)");
    // Row 5 is the only receipt line and row 6 its total; with no expense lines, the expenses
    // total follows directly in row 7 and the closing balance moves up to row 9.
    EXPECT_EQ(f.cell("AA6").formula, "=SUM(AA5:AA5)");
    EXPECT_EQ(f.text("A7"), "Total das Despesas");
    for (const char *c : {"C7", "Z7", "AA7", "AB7"}) {
        // With no lines to add up, the total is a plain 0 that the balance formula can still
        // subtract.
        EXPECT_EQ(f.cell(c).number(), 0.0) << c;
        EXPECT_EQ(f.cell(c).formula, "") << c << ": no sum over other rows";
    }
    EXPECT_EQ(f.text("A9"), "Saldo Final");
    EXPECT_EQ(f.cell("AA9").formula, "=AA4 + AA6-AA7");
    // The carried balance has to step from AA back to Z, where going back by a single letter would
    // fail.
    EXPECT_EQ(f.cell("AA4").formula, "=Z9");
    EXPECT_EQ(f.cell("C4").number(), 0.0) << "an opening balance of 0 still opens the first day";
}
