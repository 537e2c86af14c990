// The PER/DCOMP R13 file and the inventory register. Every line of an R13 file a test writes is
// sliced by a column table written here from the published R13 layout (widths 3, 14, 14, 14, 14,
// 9, 3, 8, 8, 4, 14, 14, 14), not from the writer; the inventory's pages are read from the preview.

#include "client/accounting/UfrmCT_Perd_Comp.h"
#include "client/accounting/UfrmCT_Registro_Inventario.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/Encoding.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/Fixtures.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// The R13 record as the PER/DCOMP layout publishes it.
struct Campo_R13 {
    const char *nome;
    int largura;
    // Ler_R13 holds Numero to digits, Data to a real date in ddMMyyyy and Branco to spaces. Texto
    // passes unchecked there, except for the record type.
    enum { Texto, Numero, Data, Branco } tipo;
};
// The record has no separators: a field starts where the one before it ends, so order and widths
// together fix the positions. The widths add up to 133. The tests address the fields by their
// index in this table, such as 5 for the number and 11 for the IPI shown, so a column put in
// between shifts both.
const Campo_R13 kLayout_R13[] = {
    {"Tipo", 3, Campo_R13::Texto},          {"CNPJ declarante", 14, Campo_R13::Numero},  {"CNPJ sucedida", 14, Campo_R13::Branco},
    {"CNPJ detentor", 14, Campo_R13::Numero}, {"CNPJ emitente", 14, Campo_R13::Numero},  {"Número", 9, Campo_R13::Numero},
    {"Série", 3, Campo_R13::Texto},         {"Emissão", 8, Campo_R13::Data},            {"Entrada", 8, Campo_R13::Data},
    {"CFOP", 4, Campo_R13::Numero},         {"Valor total", 14, Campo_R13::Numero},     {"IPI destacado", 14, Campo_R13::Numero},
    {"IPI creditado", 14, Campo_R13::Numero},
};

// The file's records sliced into their fields; any breach of the layout fails the test.
std::vector<QStringList> Ler_R13(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no file %1").arg(arquivo));
    const QByteArray bytes = f.readAll();
    // Decoding and encoding again has to give back the same bytes, which a byte unknown to the
    // character set would not survive.
    if (vx::encode(vx::decode(bytes, vx::Charset::Windows1252), vx::Charset::Windows1252) != bytes)
        fail(QStringLiteral("a byte outside Windows-1252"));
    // An empty file fails here too, so it cannot pass for a valid result with no records.
    if (!bytes.endsWith("\r\n"))
        fail(QStringLiteral("the last line has no CR LF"));
    std::vector<QStringList> registros;
    const QString texto = vx::decode(bytes, vx::Charset::Windows1252);
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    // split leaves an empty piece after the final CR LF, which would fail the width check below.
    linhas.removeLast();
    for (const QString &linha : linhas) {
        // Windows-1252 has one byte for each character, so 133 characters are also 133 bytes. This
        // comes before the slicing because a short line would give empty fields, and an empty
        // field would count as all digits.
        if (linha.size() != 133)
            fail(QStringLiteral("a line of %1 characters: %2").arg(linha.size()).arg(linha));
        QStringList campos;
        int posicao = 0;
        for (const Campo_R13 &c : kLayout_R13) {
            const QString campo = linha.mid(posicao, c.largura);
            posicao += c.largura;
            const bool digitos = std::all_of(campo.begin(), campo.end(), [](QChar ch) { return ch.isDigit(); });
            if (c.tipo == Campo_R13::Numero && !digitos)
                fail(QStringLiteral("%1 not numeric: '%2'").arg(QString::fromUtf8(c.nome), campo));
            if (c.tipo == Campo_R13::Branco && !campo.trimmed().isEmpty())
                fail(QStringLiteral("%1 not blank").arg(QString::fromUtf8(c.nome)));
            if (c.tipo == Campo_R13::Data && !QDate::fromString(campo, QStringLiteral("ddMMyyyy")).isValid())
                fail(QStringLiteral("%1 not a date: '%2'").arg(QString::fromUtf8(c.nome), campo));
            campos << campo;
        }
        if (campos[0] != QLatin1String("R13"))
            fail(QStringLiteral("record type %1").arg(campos[0]));
        // With both amounts held equal here, the tests need to compare column 11 alone.
        if (campos[11] != campos[12])
            fail(QStringLiteral("the IPI credited differs from the IPI shown"));
        registros.push_back(campos);
    }
    return registros;
}

// Group 1: the head office 1 (establishment 0001) and branch 2 of the same root; an issuer with a
// CPF. Entries with and without IPI, an exit, an entry at 23:30 of the last day.
const QString kPerdCompFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta Contadora', 'marta');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Aços');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, ID_Empresa_Grupo, Empresa_Disponivel) VALUES
  (1, 'Aços Matriz Ltda', 'Matriz', '12345678000195', 1, 'S'), (2, 'Aços Filial Ltda', 'Filial', '12345678000276', 1, 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (10, 2, 'Usina Norte', '11444777000161', 'J'), (11, 2, 'José da Silva', '12345678909', 'F');
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Tipo_de_Documento, NF_Serie, NF_Numero, Data_de_Emissao,
  Data_de_Entrada_ou_Saida, CFOP_NF, Valor_Total_NF, IPI_Valor, ID_Status_Mercadoria) VALUES
  (1, 2, 10, 'E', '1', 123, '2026-11-10 00:00:00', '2026-11-12 08:00:00', '1.101', 1234.56, 0.01, 1),
  (2, 2, 11, 'E', 'ABCDE', 45, '2026-11-28 00:00:00', '2026-11-30 23:30:00', '2.101', 500, 50, 1),
  (3, 2, 10, 'E', NULL, 7, '2026-11-01 00:00:00', '2026-11-05 10:00:00', '1.101', 100, 0, 1),
  (4, 2, 10, 'S', '1', 8, '2026-11-05 00:00:00', '2026-11-05 10:00:00', '5.101', 100, 10, 1),
  (5, 2, 10, 'E', '1', 9, '2026-12-01 00:00:00', '2026-12-01 00:00:00', '1.101', 100, 10, 1);
)");

// The session works in branch 2, which owns the invoices of the fixture. Head office 1 comes in
// through its CNPJ.
class PerdComp : public RegistroTeste {
protected:
    PerdComp() : RegistroTeste(kPerdCompFixture, 2) { session.server.grant({QStringLiteral("CT_Perd_Comp")}); }

    // An invalid QDate leaves the field as the window opened it, which is how a test asks for a
    // missing date.
    std::unique_ptr<TfrmCT_Perd_Comp> janela(const QString &arquivo, QDate inicial, QDate final_)
    {
        auto w = abrir<TfrmCT_Perd_Comp>();
        w->fneArquivo_a_Ser_Gerado->setText(arquivo);
        if (inicial.isValid())
            w->edtData_Inicial->setDate(inicial);
        if (final_.isValid())
            w->edtData_Final->setDate(final_);
        return w;
    }

    // Declared before arquivo, whose initialiser uses it: members are built in the order of their
    // declaration.
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath(QStringLiteral("perdcomp.txt"));
};

} // namespace

TEST_F(PerdComp, TheEntriesWithIpi_OneR13LineEach_ByTheColumnTable)
{
    // Two of the fixture's five rows qualify: 1 with IPI of 0,01 and 2 with 50. Row 3 has no IPI,
    // row 4 is an exit and row 5 enters on 1 December. The final date is given without a time, yet
    // has to cover row 2 at 23:30.
    auto w = janela(arquivo, QDate(2026, 11, 1), QDate(2026, 11, 30));
    EXPECT_EQ(w->windowTitle(), "Pedido Eletrônico de Restituição ou Ressarcimento e da Declaração de Compensação ");
    click(w->btnGerar_PERD_COMP);
    EXPECT_EQ(w->result(), QDialog::Accepted) << "the window closes with no message";
    const std::vector<QStringList> r = Ler_R13(arquivo);
    ASSERT_EQ(r.size(), 2u) << "exits, entries without IPI and later entries are not written";
    // The branch's invoice names its root's head office as declarant, itself as the credit's holder.
    EXPECT_EQ(r[0][1], "12345678000195");
    EXPECT_EQ(r[0][3], "12345678000276");
    EXPECT_EQ(r[0][4], "11444777000161");
    // Numbers are filled with zeros on the left, here 123 to nine digits. The series is filled
    // with blanks, so "1" becomes two blanks and a 1.
    EXPECT_EQ(r[0][5], "000000123");
    EXPECT_EQ(r[0][6], "  1");
    EXPECT_EQ(r[0][7], "10112026");
    EXPECT_EQ(r[0][8], "12112026");
    // Stored as 1.101; the point is dropped to fit the four digits.
    EXPECT_EQ(r[0][9], "1101");
    // Amounts are written in cents without a separator: 1234.56 becomes 123456, filled to 14
    // digits.
    EXPECT_EQ(r[0][10], "00000000123456");
    // A single cent of IPI is enough for an entry to be written.
    EXPECT_EQ(r[0][11], "00000000000001");
    // The entry of 23:30 on the last day; a CPF fills the issuer's 14 characters.
    EXPECT_EQ(r[1][4], "00012345678909");
    // A series longer than three characters keeps its end: ABCDE gives CDE.
    EXPECT_EQ(r[1][6], "CDE");
    EXPECT_EQ(r[1][8], "30112026");
    EXPECT_EQ(r[1][11], "00000000005000");
}

TEST_F(PerdComp, TheChecks_AndAPeriodWithoutRecords_WriteNothing)
{
    // Each case gets past the checks that come before its own, so the message shows which one was
    // reached. The third has both dates, but in reverse: no record can lie between them, and the
    // run ends with the message for a period without records.
    const struct {
        const char *arquivo;
        QDate inicial, final_;
        const char *mensagem;
    } casos[] = {
        {"", QDate(2026, 11, 1), QDate(2026, 11, 30), "Obrigatório informar o nome do arquivo PERD/COMP a ser gerado"},
        {"x", QDate(), QDate(2026, 11, 30), "Obrigatório informar o período para geração do arquivo"},
        {"x", QDate(2026, 11, 30), QDate(2026, 11, 1), "Não existem registros para a geração do Arquivo PERD/COMP."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // "x" merely says that a name is wanted and the fixture's path is used; an empty text
        // leaves the name out.
        auto w = janela(*c.arquivo ? arquivo : QString(), c.inicial, c.final_);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnGerar_PERD_COMP);
        messages.verify();
        // This covers the period without records too: no empty file may be left behind.
        EXPECT_FALSE(QFile::exists(arquivo));
    }
}

// ---- The inventory register

namespace {

// The group's snapshot of 30/11/2026: two coils of one line, a product without classification,
// scrap without a thickness beside scrap of thickness 0, a lot of the branch; 29/11 has none.
const QString kInventarioFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta Contadora', 'marta');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Aços'), (2, 'Outro');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, ID_Empresa_Grupo, Empresa_Disponivel) VALUES
  (1, 'Aços Matriz Ltda', 'Matriz', '12345678000195', 1, 'S'), (2, 'Aços Filial Ltda', 'Filial', '12345678000276', 1, 'S'),
  (3, 'Outra', 'Outra', '99888777000100', 2, 'S');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S'), (3, 1, 'S');
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES (1, 1, '7209.16.00'), (3, 1, '7204.49.00');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Espessura, Codigo_Classif_Fiscal) VALUES
  (4, 'BOBINA 1,50', 1.5, 1), (9, 'DISCO DE CORTE', 0, NULL), (7, 'SUCATA MISTA', 0, 3), (13200, 'SUCATA DE APARAS', NULL, 3);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto) VALUES
  (1, 'A', 1001, 4), (1, 'A', 1002, 4), (1, 'I', 1, 9), (1, 'S', 1, 7), (1, 'A', 13225, 13200), (2, 'B', 501, 4), (3, 'A', 1, 4);
INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, Data_do_Estoque, Saldo_Atual_Lote, Valor_Atual_Lote,
  Valor_Atual_Lote_sem_PIS_COFINS, Nome_Fantasia_Empresa, Proprietario_do_Lote, Descricao_Tipo_Produto) VALUES
  (1, 4, 'A', 1001, '2026-11-30 00:00:00', 12.4, 54560, 49513.20, 'Matriz', 'Aços Matriz Ltda', 'BOBINA'),
  (1, 4, 'A', 1002, '2026-11-30 00:00:00', 10.85, 47740, 43324.05, 'Matriz', 'Aços Matriz Ltda', 'BOBINA'),
  (1, 9, 'I', 1, '2026-11-30 00:00:00', 0.035, 420, 381.15, 'Matriz', 'Aços Matriz Ltda', 'FERRAMENTA'),
  (1, 7, 'S', 1, '2026-11-30 00:00:00', 1.2, 1080, 980.10, 'Matriz', 'Aços Matriz Ltda', 'SUCATA'),
  (1, 13200, 'A', 13225, '2026-11-30 00:00:00', 0.64, 576, 522.72, 'Matriz', 'Aços Matriz Ltda', 'SUCATA'),
  (2, 4, 'B', 501, '2026-11-30 00:00:00', 3, 15600, 14157, 'Filial', 'Aços Filial Ltda', 'BOBINA'),
  (3, 4, 'A', 1, '2026-11-30 00:00:00', 9, 9999, 9999, 'Outra', 'Outra', 'BOBINA');
)");

class RegistroInventario : public RegistroTeste {
protected:
    RegistroInventario() : RegistroTeste(kInventarioFixture) { session.server.grant({QStringLiteral("CT_Registro_Inventario")}); }
};

} // namespace

TEST_F(RegistroInventario, TheDaysGroupLines_OnePreview_ThenTheWindowCloses)
{
    auto w = abrir<TfrmCT_Registro_Inventario>();
    EXPECT_TRUE(w->cbTodas_as_Filiais->isChecked());
    // Locked as well as checked, so the register cannot be narrowed to one company.
    EXPECT_FALSE(w->cbTodas_as_Filiais->isEnabled());
    w->edtData_Estoque->setDate(QDate(2026, 11, 30));
    Modals modals;
    // The helper presses the button and reads the preview, so the pages are in hand after the
    // window has closed.
    std::vector<vx::report::Page> paginas = Paginas_Visualizadas(modals, w.get(), "btnImprimir");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->Nome_Empresa, "Vandrelux - Todas Filiais");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList saldos = Textos_das_Paginas(paginas, QStringLiteral("qrdbSaldo_Atual"));
    const QStringList espessuras = Textos_das_Paginas(paginas, QStringLiteral("qrdbEspessura_Produto"));
    const QStringList classificacoes = Textos_das_Paginas(paginas, QStringLiteral("qrdbClassificacao_Fiscal"));
    const QStringList tipos = Textos_das_Paginas(paginas, QStringLiteral("qrdbDescricao_Tipo_Produto"));
    // Matriz: the two coils summed, the disc, scrap of 0 and scrap without a thickness apart;
    // Filial: its coil; company 3 is of another group.
    // In the order of the grouping: the branch's trade name first, a missing thickness before 0.
    ASSERT_EQ(saldos, QStringList({"3,000", "23,250", "0,035", "0,640", "1,200"}));
    // Index 1 is the coil line of Matriz: 54.560 + 47.740 = 102.300,00, and without the taxes
    // 49.513,20 + 43.324,05 = 92.837,25.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbValor_Atual"))[1], "102.300,00");
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbValor_Atual_sem_PIS_COFINS"))[1], "92.837,25");
    EXPECT_EQ(tipos, QStringList({"BOBINA", "BOBINA", "FERRAMENTA", "SUCATA", "SUCATA"}));
    // A missing thickness prints as 0,00 just like a real 0. The two scrap lines also agree in
    // type and classification, so of the columns read here the balances tell them apart.
    EXPECT_EQ(espessuras, QStringList({"1,50", "1,50", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(classificacoes, QStringList({"7209.16.00", "7209.16.00", "", "7204.49.00", "7204.49.00"})) << "a product without classification";
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlEmpresa")), QStringList({"Vandrelux - Todas Filiais"}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlResponsavel_Impressao")), QStringList({"Responsável Impressão: Marta Contadora"}));
}

// One window serves both refusals: first the date is missing, then 29/11 has no snapshot. It has
// to stay open after each, so that the date can be changed and the print tried again.
TEST_F(RegistroInventario, TheChecks_NoPreview_TheWindowStays)
{
    auto w = abrir<TfrmCT_Registro_Inventario>();
    messages.expect(Information, "Obrigatório informar a Data do Estoque");
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Estoque->setDate(QDate(2026, 11, 29));
    messages.expect(Information, "Não foram encontrados registros a serem impressos no período selecionado");
    click(w->btnImprimir);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RegistroInventario, OnTwoPages_TheCaptionsOnTheFirstOnly_TheFooterOnBoth)
{
    std::string valores;
    // The seventy rows are the same lot and differ in the owner alone. They fill two pages because
    // the owner is part of the grouping; without it they would be summed into one line. The
    // fixture has nothing on 28/11, so no other row joins them.
    for (int i = 0; i < 70; ++i)
        valores += "(1, 4, 'A', 1001, '2026-11-28 00:00:00', 1, 10, 9, 'Matriz', 'Dono " + std::to_string(100 + i) + "', 'BOBINA'),";
    // Drops the comma after the last row, with which the statement could not end.
    valores.pop_back();
    session.server.exec(QStringLiteral("INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, Data_do_Estoque,"
                                       " Saldo_Atual_Lote, Valor_Atual_Lote, Valor_Atual_Lote_sem_PIS_COFINS, Nome_Fantasia_Empresa,"
                                       " Proprietario_do_Lote, Descricao_Tipo_Produto) VALUES ")
                        + QString::fromStdString(valores));
    auto w = abrir<TfrmCT_Registro_Inventario>();
    w->edtData_Estoque->setDate(QDate(2026, 11, 28));
    Modals modals;
    const std::vector<vx::report::Page> paginas = Paginas_Visualizadas(modals, w.get(), "btnImprimir");
    // An assertion, since the lines below index both pages.
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlSaldo_Atual")), QStringList({"Saldo Atual"}));
    EXPECT_TRUE(paginas[1].texts(QStringLiteral("qrlSaldo_Atual")).isEmpty());
    for (const vx::report::Page &p : paginas) {
        EXPECT_EQ(p.texts(QStringLiteral("qrlEmpresa")), QStringList({"Vandrelux - Todas Filiais"}));
        EXPECT_EQ(p.texts(QStringLiteral("qrlResponsavel_Impressao")), QStringList({"Responsável Impressão: Marta Contadora"}));
    }
}
