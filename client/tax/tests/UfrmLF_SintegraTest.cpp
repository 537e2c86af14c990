// The Sintegra window: its controls' interplay, the checks in order, the file of a small book
// byte for byte and read back by the independent checker, the purpose and the interstate
// option, the extended mode, the inventory's stock date, and a run stopped by an error.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_Sintegra.h"

#include "platform/files/IniFile.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/SintegraChecker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace vx::test;

namespace {

// Company 1 in SP with its contact partner; 2026 open and 2024 closed; an SP supplier, an SP
// customer and a PR customer. The book of November 2026: the receipt 5601 of two items with
// freight (an entry at 18%), the invoice 4951 of one item at 18% and the cancelled invoice 4952.
const QString kSintegraFixture = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES
  (55, 35, 'SP', 'São Paulo'), (55, 41, 'PR', 'Paraná'), (55, 99, 'EX', 'Exterior');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3548708, 'São Bernardo do Campo');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, CNPJ_Empresa, Inscricao_Estadual_Empresa, Endereco_Empresa,
  Numero_Empresa, Complemento_Empresa, Bairro_Empresa, CEP_Empresa, ID_Pais, Codigo_Estado, ID_Municipio, Nome_do_Socio_Responsavel) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'S', '12.345.678/0001-95', '110.042.490.114', 'Avenida das Indústrias', '1500', 'Bloco A',
   'Distrito Industrial', '09750-000', 55, 35, 3548708, ' Maria da Silva ');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2024, 'N'), (2026, 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Inscricao_Estadual, ID_Pais, Codigo_Estado) VALUES
  (3502, 1, 'Aços Zavov Indústria e Comércio Ltda', 'Zavov', '11.222.333/0001-81', '635.123.456.110', 55, 35),
  (3002, 1, 'Metalúrgica Alfa Ltda', 'Alfa', '44.555.666/0001-81', '7012345', 55, 35),
  (3100, 1, 'Ferragens Curitiba Ltda', 'Curitiba', '55.666.777/0001-81', '9012345678', 55, 41);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida) VALUES
  (1, 1, 'S', '101', 'Venda de produção'), (1, 4, 'E', '101', 'Compra para industrialização');
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES (1, 1, '7208.51.00');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade, Codigo_Classif_Fiscal) VALUES
  (7, 1, 'Chapa Grossa', 'KG', 1), (8, 1, NULL, NULL, NULL);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Entrada_NF_Receb,
  ID_Status_Recebimento, CFOPS_NF_Receb, Valor_Frete_Receb, Valor_Seguro_Receb) VALUES
  (5601, 1, 3502, '1', 45601, '2026-11-26 10:00:00', 2, '1.101', 100.00, 0);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Descricao_Compl_Item,
  Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
  IPI_Aliquota_Receb_Item, IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item) VALUES
  (5601, 1, 1, 4, 7, NULL, 2500.000, 6000.00, 18.00, 6000.00, 1080.00, 5.00, 6000.00, 300.00),
  (5601, 2, 1, 4, 8, 'Tubo redondo', 1000.500, 4000.00, 18.00, 4000.00, 720.00, 5.00, 4000.00, 200.00);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat,
  Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat) VALUES
  (1, 4951, 1, 3002, 3, '2026-11-10 14:00:00', 0, 0), (1, 4952, 1, 3002, 5, '2026-11-18 09:30:00', 0, 0);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Descricao_Item_Fat, Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat,
  IPI_Aliquota_Item_Fat, IPI_Valor_Item_Fat) VALUES
  (1, 4951, 1, 1, 1, 7, 'Chapa Grossa 6,35 mm', 1500.000, 12000.00, 18.00, 12000.00, 2160.00, 5.00, 600.00);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, NF_Numero_Duplicacao, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, IPI_Isento, IPI_Outros,
  ID_Status_Mercadoria) VALUES
  (1, 1, 3502, NULL, 5601, 'E', '1', 45601, NULL, '2026-11-25 00:00:00', '2026-11-26 10:00:00', '1.101', 4, 18.00, 55, 35,
   10600.00, 10000.00, 1800.00, 0, 100.00, 10000.00, 500.00, 0, 0, 1),
  (2, 1, 3002, '1', 4951, 'S', '1', 4951, NULL, '2026-11-10 14:00:00', '2026-11-10 14:00:00', '5.101', 1, 18.00, 55, 35,
   12600.00, 12000.00, 2160.00, 0, 0, 12000.00, 600.00, 0, 0, 1),
  (3, 1, 3002, '1', 4952, 'S', '1', 4952, NULL, '2026-11-18 09:30:00', '2026-11-18 09:30:00', '5.101', 1, 18.00, 55, 35,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 3);
)");

// Opened without the text flag, so the \r\n line ends arrive as written and can be compared byte
// for byte. A file that cannot be opened gives an empty array, which then fails the comparison
// instead of stopping the test run.
QByteArray lerSaida(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes first and last position counted from 1, both included, as record layouts state them.
// posicao(l, 46, 51) becomes mid(45, 6), the six digits of the document number. A line that is too
// short gives a shorter text, so the comparison fails.
QString posicao(const QString &l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

// The file of the fixture's book: 10 and 11 of the company, the entry's 50 and 51, the exit's,
// the cancelled exit's (its situation "S", no items), the entry's two items and its freight
// line (991), the exit's item, a 75 per item, and 90 with the counts.
const char *const kArquivoTresLinhas =
    "1012345678000195110042490114  VandreluxA\xe7osPlanosLtda            S\xe3o Bernardo do Campo         SP00000000002026110120261130331\r\n"
    "11AvenidadasInd\xfastrias              01500BlocoA                DistritoIndustr09750000MariadaSilva                001143219876\r\n"
    "5011222333000181635123456110  20261126SP011  0456011101T000000106000000000010000000000000180000000000000000000000000100001800N\r\n"
    "50445556660001817012345       20261110SP011  0049515101P000000126000000000012000000000000216000000000000000000000000000001800N\r\n"
    "50445556660001817012345       20261118SP011  0049525101P000000000000000000000000000000000000000000000000000000000000000001800S\r\n"
    "5111222333000181635123456110  20261126SP1  04560111010000001060000000000005000000000000000000000000000000                    N\r\n"
    "51445556660001817012345       20261110SP1  00495151010000001260000000000006000000000000000000000000000000                    N\r\n"
    "51445556660001817012345       20261118SP1  00495251010000000000000000000000000000000000000000000000000000                    S\r\n"
    "5411222333000181011  045601110100000104560100560101000025000000000006000000000000000000000006000000000000000000000000300001800\r\n"
    "5411222333000181011  045601110100000204560100560102000010005000000004000000000000000000000004000000000000000000000000200001800\r\n"
    "5411222333000181011  0456011101   991              000000010000000000000000000000100000000000000000000000000000000000000000000\r\n"
    "5444555666000181011  004951510100000100495100495101000015000000000012000000000000000000000012000000000000000000000000600001800\r\n"
    "7520261126202611260456010056010172085100ChapaGrossa                                          KG    005001800000000000000000000\r\n"
    "7520261126202611260456010056010200000000Tuboredondo                                          TON   005001800000000000000000000\r\n"
    "7520261110202611100049510049510172085100ChapaGrossa635mm                                     KG    005001800000000000000000000\r\n"
    "9012345678000195110042490114  500000000351000000035300000000540000000470000000007500000003                    9900000016     1\r\n";

const QString kConcluida = QStringLiteral("Geração do Arquivo Sintegra Concluída");

// The tests share one pattern: abrir gives a window that would run successfully, the test changes
// what it is about, and gerar runs it to the end and hands the file to the checker. The output
// goes to a temporary folder of the fixture, which removes it with its contents afterwards.
class Sintegra : public RegistroTeste {
protected:
    explicit Sintegra(bool estendido = false) : RegistroTeste(kSintegraFixture)
    {
        // The window right is given in both modes; the entry 100 is added only for the extended
        // one.
        session.server.grant({QStringLiteral("Sintegra")}, estendido ? QList<int>{100} : QList<int>{});
        // Only the path is made here. The file does not exist until a run succeeds, which the
        // tests of failed checks rely on.
        caminho = dir.filePath(QStringLiteral("SINTEGRA_2026_11.TXT"));
    }

    // The window filled for November 2026 with the magnetic-book option answered "Não".
    std::unique_ptr<TfrmLF_Sintegra> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmLF_Sintegra>(QStringLiteral("TfrmLF_Sintegra"), &session.main());
        showWindow(w.get());
        // From here on each input the window checks gets a valid value, except the responsible
        // person, which the window has already filled from the company's partner.
        w->fneArquivo_a_Ser_Gerado->setText(caminho);
        w->edtData_Inicial->setDate(QDate(2026, 11, 1));
        w->edtData_Final->setDate(QDate(2026, 11, 30));
        escolher(w->cboxFinalidade_do_Arquivo, QStringLiteral("Normal"));
        w->edtTelefone_Contato->setText(QStringLiteral("11-4321-9876"));
        w->edtMarca_Modelo_Equipamento->setText(QStringLiteral("Dell Optiplex"));
        click(w->cbLivro_Fiscal_Meios_Magneticos);
        // Has to follow the click on the magnetic-book box: the group holding this button is
        // hidden while that option is off.
        click(w->rbPrimeira_Apresentacao_Nao);
        return w;
    }

    // Switches a window from abrir to the interstate option. The click unticks the magnetic-book
    // option and shows the group with the state list, so the state is chosen after it.
    void interestaduais(TfrmLF_Sintegra *w, const QString &uf)
    {
        click(w->cbOperacoes_InterEstaduais);
        escolher(w->RxLEdtPG_Estado, uf);
    }

    // Runs to the end; the file read by the checker.
    SintegraVerificacao gerar(TfrmLF_Sintegra *w)
    {
        // The expectation is set before the click because the message appears while the click is
        // still being handled.
        messages.expect(Information, kConcluida);
        click(w->btnProcessar_Sintegra);
        messages.verify();
        // A finished run closes the window as accepted; a failed check or an error leaves another
        // result.
        EXPECT_EQ(w->result(), QDialog::Accepted);
        return verificarSintegra(lerSaida(caminho));
    }

    // Keeps the lines of one record type, known by their first two characters, in the order of the
    // file, so tests can rely on indexes such as r54[0].
    static QStringList linhas(const SintegraVerificacao &v, const char *tipo)
    {
        QStringList r;
        for (const QString &l : v.linhas)
            if (l.startsWith(QLatin1String(tipo)))
                r << l;
        return r;
    }

    // Lists the work files left in the system folder. The filter takes files only, so a folder
    // with such a name is not reported, which the error test depends on.
    static QStringList temporarios() { return QDir(vx::systemFolder()).entryList({QStringLiteral("Sintegra*")}, QDir::Files); }

    // Declared before caminho, and the constructor body uses it to build that path. Its lifetime
    // is the fixture's, so files can be read until the test ends.
    QTemporaryDir dir;
    QString caminho;
};

// Gives TEST_F a fixture it can build without arguments, with the extended right granted.
class Sintegra_Estendido : public Sintegra {
protected:
    Sintegra_Estendido() : Sintegra(true) {}
};

// Follows the window through one session, each step starting from the state the last one left, so
// the order of the clicks matters.
TEST_F(Sintegra, Controls_OneOptionClearsTheOther_TheStateIsForgotten_TheInventoryDateFollowsItsBox)
{
    auto w = abrir();
    // The partner's name is stored with a blank at each end and has to arrive trimmed.
    EXPECT_EQ(w->edtResponsavel->text(), "Maria da Silva");
    EXPECT_EQ(w->windowTitle(), "Geração Arquivo Sintegra");
    // abrir has ticked the magnetic-book option, so its group is visible and the interstate one is
    // not.
    EXPECT_FALSE(w->gbPrimeira_Apresentacao->isHidden());
    EXPECT_TRUE(w->gbInterEstaduais->isHidden());
    // The states of Brazil by their abbreviation; the foreign code 99 is not one of them.
    QStringList ufs;
    for (int i = 0; i < w->RxLEdtPG_Estado->count(); ++i)
        ufs << w->RxLEdtPG_Estado->itemText(i);
    EXPECT_EQ(ufs, QStringList({"PR", "SP"}));
    EXPECT_FALSE(w->RxLEdtPG_Estado->isEditable());

    interestaduais(w.get(), QStringLiteral("PR"));
    EXPECT_FALSE(w->cbLivro_Fiscal_Meios_Magneticos->isChecked());
    EXPECT_TRUE(w->gbPrimeira_Apresentacao->isHidden());
    EXPECT_FALSE(w->gbInterEstaduais->isHidden());
    // Choosing PR produces a piece of SQL with the state's numeric code, 41, not its abbreviation,
    // since the book rows store the code.
    EXPECT_EQ(w->Operacoes_Interestaduais, "A.Codigo_Estado_LF = 41");

    click(w->cbLivro_Fiscal_Meios_Magneticos);
    EXPECT_FALSE(w->cbOperacoes_InterEstaduais->isChecked());
    EXPECT_TRUE(w->gbInterEstaduais->isHidden());
    // Going back to the magnetic book must empty both the condition and the chosen state. A
    // condition left behind would silently limit the next file to the rows of PR.
    EXPECT_TRUE(w->Operacoes_Interestaduais.isEmpty());
    EXPECT_TRUE(w->RxLEdtPG_Estado->isEmptyValue());

    EXPECT_FALSE(w->edtData_Inventario->isEnabled());
    click(w->cbProcessar_Registro_de_Inventario);
    EXPECT_TRUE(w->edtData_Inventario->isEnabled());
    w->edtData_Inventario->setDate(QDate(2016, 3, 15));
    click(w->cbProcessar_Registro_de_Inventario);
    EXPECT_FALSE(w->edtData_Inventario->isEnabled());
    // Unticking the box clears the date as well as disabling the field, so a date typed earlier
    // cannot return unseen when the box is ticked again.
    EXPECT_TRUE(w->edtData_Inventario->isEmpty());
}

// Each case starts from the valid window of abrir and takes away one answer, so the message can be
// traced to that answer alone. The run must stop before it creates anything, neither the output
// nor a work file.
TEST_F(Sintegra, EachFailedCheck_ShowsItsMessage_InOrder_AndTouchesNoFile)
{
    struct Caso {
        const char *mensagem;
        // The function that spoils the window. It runs after abrir has filled everything in,
        // otherwise its change would be overwritten.
        std::function<void(TfrmLF_Sintegra *)> preparar;
    };
    const Caso casos[] = {
        {"Necessário Informar o Nome do Arquivo a Ser Gerado", [](auto *w) { w->fneArquivo_a_Ser_Gerado->setText(QStringLiteral("  ")); }},
        {"Obrigatório Informar a Finalidade do Arquivo", [](auto *w) { w->cboxFinalidade_do_Arquivo->setCurrentIndex(-1); }},
        {"Necessário Informar o Período a Ser Processado", [](auto *w) { w->edtData_Final->clearDate(); }},
        {"Ano da Contabilidade não disponível", [](auto *w) { w->edtData_Inicial->setDate(QDate(2024, 12, 1)); }},
        {"Obrigatório Informar o Responsável", [](auto *w) { w->edtResponsavel->setText(QStringLiteral(" ")); }},
        {"Necessário Informar o Telefone para Contato", [](auto *w) { w->edtTelefone_Contato->clear(); }},
        {"Obrigatório Informar a Marca/Modelo do Equipamento", [](auto *w) { w->edtMarca_Modelo_Equipamento->clear(); }},
        {"Necessário Selecionar \rLivro Fiscal por Meios Magnéticos ou \rOperações InterEstaduais",
         [](auto *w) { click(w->cbLivro_Fiscal_Meios_Magneticos); }},
        {"Necessário Informar o Tipo de Apresentação em Livros Fiscais por Meios Magnéticos",
         [](auto *w) {
             // Qt refuses to uncheck the checked button of an exclusive group, so without this
             // setChecked(false) would do nothing and the file would be generated.
             w->rbPrimeira_Apresentacao_Nao->setAutoExclusive(false);
             w->rbPrimeira_Apresentacao_Nao->setChecked(false);
         }},
        {"Necessário Selecionar o Estado em Operações Interestaduais", [](auto *w) { click(w->cbOperacoes_InterEstaduais); }},
        {"Necessário Informar a Data do Inventário", [](auto *w) { click(w->cbProcessar_Registro_de_Inventario); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrir();
        c.preparar(w.get());
        // The texts are narrow literals with accents, so they are decoded as UTF-8 before the
        // comparison.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnProcessar_Sintegra);
        messages.verify();
        EXPECT_NE(w->result(), QDialog::Accepted);
        EXPECT_FALSE(QFile::exists(caminho));
        EXPECT_TRUE(temporarios().isEmpty());
    }
    // No book row in the period.
    auto w = abrir();
    // December 2026 lies in an open year and passes the checks on the inputs; the run stops only
    // because the book has no row in it.
    w->edtData_Inicial->setDate(QDate(2026, 12, 1));
    w->edtData_Final->setDate(QDate(2026, 12, 31));
    messages.expect(Information, QStringLiteral("Não Existem Dados à Serem Processados"));
    click(w->btnProcessar_Sintegra);
    messages.verify();
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(temporarios().isEmpty());
}

// Covers one full run of the plain mode: the checker judges the structure, the labels show the
// counters, and the final comparison fixes every byte.
TEST_F(Sintegra, ThreeRows_TheFileByteForByte_PassesTheChecker_AndLeavesNoTemporaryFile)
{
    auto w = abrir();
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(w->lblTotal_Tipo.value(QStringLiteral("50"))->text(), "Total do Tipo 50: 00000003");
    // Four lines of type 54 from three items: the entry's two items, its freight line and the
    // exit's item. The cancelled exit has none.
    EXPECT_EQ(w->lblTotal_Tipo.value(QStringLiteral("54"))->text(), "Total do Tipo 54: 00000004");
    // One 10, one 11, three 50, three 51, four 54, three 75 and one 90 make 16, so the closing
    // record counts itself too.
    EXPECT_EQ(w->lblTotal_Geral->text(), "Total                  : 00000016");
    EXPECT_TRUE(temporarios().isEmpty());
    // Compared as raw bytes because the file holds one byte per character, such as \xe7 for ç;
    // decoding it as UTF-8 would spoil those letters.
    EXPECT_EQ(lerSaida(caminho), QByteArray(kArquivoTresLinhas));
}

// The purpose ends up as the last character of record 10. The option has to be written as the
// combo box spells it, or it cannot be chosen.
TEST_F(Sintegra, Purpose_DezfazimentoIsCode5_NormalIs1)
{
    struct Caso {
        const char *finalidade, *codigo;
    };
    const Caso casos[] = {{"Normal", "1"}, {"Retificação Aditiva do Arquivo", "3"}, {"Dezfazimento", "5"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.finalidade);
        // All three runs write to the same path, so from the second on the file of the run before
        // has to be replaced; a stale one would show the wrong code.
        auto w = abrir();
        escolher(w->cboxFinalidade_do_Arquivo, QString::fromUtf8(c.finalidade));
        const SintegraVerificacao v = gerar(w.get());
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        EXPECT_EQ(posicao(linhas(v, "10").value(0), 126, 126), QString::fromLatin1(c.codigo));
    }
}

// The added exit to PR is the only row outside SP. The same book is then run with each option,
// which shows that the state limits the first run and has no effect on the second.
TEST_F(Sintegra, Interstate_OnlyTheStatesRows_Nature2_ThenTheMagneticBookOption_EveryStateNature3)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,"
        " NF_Numero, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF, Codigo_Estado_LF, Valor_Total_NF,"
        " ICMS_Base, ICMS_Valor, ID_Status_Mercadoria) VALUES"
        " (4, 1, 3100, '1', 4960, 'S', '1', 4960, '2026-11-12 10:00:00', '6.101', 1, 12.00, 55, 41, 1000.00, 1000.00, 120.00, 1);"));
    {
        // The block ends this window's life before the second one is created.
        auto w = abrir();
        interestaduais(w.get(), QStringLiteral("PR"));
        const SintegraVerificacao v = gerar(w.get());
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        const QStringList r50 = linhas(v, "50");
        // Four rows lie in the month, but the three of the fixture belong to state 35 and are left
        // out.
        ASSERT_EQ(r50.size(), 1);
        EXPECT_EQ(posicao(r50[0], 39, 40), "PR");
        EXPECT_EQ(posicao(r50[0], 52, 55), "6101");
        // The position just before the purpose holds the nature of the operations: 2 for the
        // interstate option, 3 for the magnetic book.
        EXPECT_EQ(posicao(linhas(v, "10").value(0), 125, 125), "2");
    }
    auto w = abrir();
    // The state is chosen first and the option changed afterwards, so this run also proves in the
    // file that the forgotten state no longer filters.
    interestaduais(w.get(), QStringLiteral("PR"));
    click(w->cbLivro_Fiscal_Meios_Magneticos);
    click(w->rbPrimeira_Apresentacao_Sim);
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The three rows of the fixture plus the one to PR.
    EXPECT_EQ(v.contar(QStringLiteral("50")), 4);
    EXPECT_EQ(posicao(linhas(v, "10").value(0), 125, 125), "3");
}

TEST_F(Sintegra, ItemRates_AreComparedAsDecimals_ARowAt17_5FindsItsItems)
{
    // Only the first item of the receipt moves to 17.50. The second stays at 18.00, so it shows
    // that the match really selects by rate and does not take the whole receipt.
    session.server.exec(QStringLiteral(
        "UPDATE LF_Mercadoria SET Aliquota_ICMS = 17.50 WHERE ID_LF_Mercadoria IN (1, 2);"
        " UPDATE FA_Nota_Fiscal_Item SET ICMS_Aliquota_Item_Fat = 17.50;"
        " UPDATE CO_Recebimento_Item SET ICMS_Aliquota_Receb_Item = 17.50 WHERE ID_Recebimento_Item = 1;"));
    auto w = abrir();
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList r54 = linhas(v, "54");
    // The entry's item at 17,5% and its freight, and the exit's item: the 18% entry item stays out.
    ASSERT_EQ(r54.size(), 3);
    // The rate is written without a separator and with two decimals, so 17.50 becomes 1750.
    EXPECT_EQ(posicao(r54[0], 123, 126), "1750");
    // The freight has no item of its own and takes the number 991. It comes after the entry's
    // items and before the next document.
    EXPECT_EQ(posicao(r54[1], 35, 37), "991");
    EXPECT_EQ(posicao(r54[2], 123, 126), "1750");
}

// The stock used is not that of the typed date: the window looks at the first day of the month
// before and, if there is no stock then, at the second.
TEST_F(Sintegra, Inventory_StockOfTheMonthBefore_OrItsSecondDay_74sWithTheir75sAfterTheBookAndBefore90)
{
    // Any day of March 2016 leads back to 1 February. The next check crosses a year: 31 January
    // 2016 leads to 1 December 2015.
    EXPECT_EQ(TfrmLF_Sintegra::Data_Estoque_Inventario(QDate(2016, 3, 15)), QDate(2016, 2, 1));
    EXPECT_EQ(TfrmLF_Sintegra::Data_Estoque_Inventario(QDate(2016, 1, 31)), QDate(2015, 12, 1));
    // Lot 1234567 belongs to 3001, which has the company's own CNPJ, and lot 500 to customer 3002.
    // Their stock is dated 2 February, with nothing on the 1st. The row of 1 March is nearer the
    // typed date and must still be ignored.
    session.server.exec(QStringLiteral(
        "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');"
        " INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES"
        " (1, 'A', 1234567, 7, 'Chapa Grossa 6,35 x 1500', 3001), (1, 'A', 500, 7, 'Bobina de cliente', 3002);"
        " INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Inscricao_Estadual, ID_Pais, Codigo_Estado) VALUES"
        " (3001, 1, 'Vandrelux Aços Planos Ltda', '12.345.678/0001-95', '110.042.490.114', 55, 35);"
        " INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro, Data_do_Estoque, Saldo_Atual_Lote,"
        " Valor_Atual_Lote) VALUES (1, 7, 'A', 1234567, 3001, '2016-02-02 00:00:00', 12.5, 51250.00),"
        " (1, 7, 'A', 500, 3001, '2016-02-02 00:00:00', 3, 0), (1, 7, 'A', 9, 3001, '2016-03-01 00:00:00', 1, 1);"));
    auto w = abrir();
    click(w->cbProcessar_Registro_de_Inventario);
    w->edtData_Inventario->setDate(QDate(2016, 3, 15));
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_EQ(w->Data_Inventario, QDate(2016, 2, 2)) << "none on the 1st";
    const QStringList r74 = linhas(v, "74");
    // Three stock rows exist, but the one of 1 March stays out. The customer's lot is written
    // although its value is zero.
    ASSERT_EQ(r74.size(), 2);
    EXPECT_EQ(posicao(r74[0], 3, 10), "20160202");
    // The product code is the series followed by six digits of the lot: 500 is padded to A000500,
    // and 1234567 keeps its last six as A234567.
    EXPECT_EQ(posicao(r74[0], 11, 24).trimmed(), "A000500");
    EXPECT_EQ(posicao(r74[0], 51, 51), "3") << "a customer's lot";
    EXPECT_EQ(posicao(r74[1], 11, 24).trimmed(), "A234567");
    EXPECT_EQ(posicao(r74[1], 51, 51), "1") << "the company's own lot in its hands";
    // Each 74 right before its 75, after the book's 75s and before 90.
    const QStringList r75 = linhas(v, "75");
    // Three from the items of the book and one for each lot in stock, so indexes 3 and 4 are those
    // of the inventory.
    ASSERT_EQ(r75.size(), 5);
    EXPECT_EQ(posicao(r75[3], 19, 32).trimmed(), "A000500");
    EXPECT_EQ(posicao(r75[4], 19, 32).trimmed(), "A234567");
    EXPECT_EQ(v.linhas.last().left(2), "90");
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();

    // With stock on the 1st, that day.
    session.server.exec(QStringLiteral("INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro,"
                                       " Data_do_Estoque, Saldo_Atual_Lote, Valor_Atual_Lote) VALUES (2, 7, 'A', 1, 3001, '2016-02-01 00:00:00', 1, 1);"));
    // A new window, because the first one closed when its run finished.
    auto outra = abrir();
    click(outra->cbProcessar_Registro_de_Inventario);
    outra->edtData_Inventario->setDate(QDate(2016, 3, 15));
    const SintegraVerificacao sem = gerar(outra.get());
    // The only row of 1 February belongs to company 2. It still settles the date, while the
    // records themselves are taken for company 1 alone, which has no stock on that day.
    EXPECT_EQ(outra->Data_Inventario, QDate(2016, 2, 1));
    EXPECT_EQ(sem.contar(QStringLiteral("74")), 0) << "company 2's stock is not company 1's";
    // A file with the inventory asked for but without a single 74 still passes the checker.
    EXPECT_TRUE(sem.ok()) << sem.texto().toStdString();
}

// One window goes through three failures and then a good run. Each failure comes at a later stage:
// the output file, a work file, and the writing of a record. After each one no work file may
// remain.
TEST_F(Sintegra, AnError_StopsTheRunWithItsText_NoOutputNoTemporaryFile_TheNextRunCountsAfresh)
{
    auto w = abrir();
    // The folder nao_existe is not created, so the file cannot be opened there. Errors come as a
    // warning, while the checks of the inputs use an information message.
    const QString faltando = dir.filePath(QStringLiteral("nao_existe/SINTEGRA.TXT"));
    w->fneArquivo_a_Ser_Gerado->setText(faltando);
    messages.expect(Warning, QStringLiteral("Não foi possível criar o arquivo %1: No such file or directory").arg(faltando));
    click(w->btnProcessar_Sintegra);
    messages.verify();
    EXPECT_FALSE(QFile::exists(faltando));
    EXPECT_TRUE(temporarios().isEmpty());
    // The button has to be usable again, since the rest of the test starts its runs from this same
    // window.
    EXPECT_TRUE(w->btnProcessar_Sintegra->isEnabled());

    // A temporary file that cannot be created: the ones created before it go too.
    ASSERT_TRUE(QDir(vx::systemFolder()).mkpath(QStringLiteral("Sintegra51.Tmp")));
    QFile pasta(QDir(vx::systemFolder()).filePath(QStringLiteral("Sintegra51.Tmp")));
    // A folder already has the work file's name, so opening it for writing fails. The attempt also
    // fills errorString, from which the expected message takes the system's own text.
    EXPECT_FALSE(pasta.open(QIODevice::WriteOnly));
    messages.expect(Warning, QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                 .arg(QDir::toNativeSeparators(pasta.fileName()), pasta.errorString()));
    click(w->btnProcessar_Sintegra);
    messages.verify();
    // The blocking folder is not in this list, which holds files only; a work file made before the
    // failure would be.
    EXPECT_TRUE(temporarios().isEmpty()) << temporarios().join(' ').toStdString();
    // Without removing the folder the following runs would stop at the same place.
    ASSERT_TRUE(QDir(vx::systemFolder()).rmdir(QStringLiteral("Sintegra51.Tmp")));

    // A value that does not fit stops the run halfway; an earlier file stays as it was.
    QFile anterior(caminho);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
    // Closed before the run, so its content is on disk and the file is not held open while the
    // window works.
    anterior.close();
    w->fneArquivo_a_Ser_Gerado->setText(caminho);
    // In cents the value is 12345678901200, 14 digits, while the total of a record 50 has the 13
    // positions from 57 to 69.
    session.server.exec(QStringLiteral("UPDATE LF_Mercadoria SET Valor_Total_NF = 123456789012.00 WHERE ID_LF_Mercadoria = 2"));
    messages.expect(Warning, QStringLiteral("Valor 12345678901200 não cabe no campo Valor Total do Registro 50. Arquivo não gerado."));
    click(w->btnProcessar_Sintegra);
    messages.verify();
    // The earlier content survives, so the target is not touched until the whole file has been
    // produced.
    EXPECT_EQ(lerSaida(caminho), "anterior\r\n");
    EXPECT_TRUE(temporarios().isEmpty());

    session.server.exec(QStringLiteral("UPDATE LF_Mercadoria SET Valor_Total_NF = 12600.00 WHERE ID_LF_Mercadoria = 2"));
    // The amount fits again, and the same window now finishes despite the runs that stopped
    // before.
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Three and not more: the counters start from zero on each run. The label and the file are
    // both checked, because each could be wrong without the other.
    EXPECT_EQ(w->lblTotal_Tipo.value(QStringLiteral("50"))->text(), "Total do Tipo 50: 00000003");
    EXPECT_EQ(v.contar(QStringLiteral("50")), 3);
}

// ---- The extended mode

TEST_F(Sintegra_Estendido, InactiveEntryWritesNothing_InactiveExitIsExemptUnder5901)
{
    // Status 2 goes to the entry and to the exit. The exit keeps an IPI of 50.00 and its 18% rate,
    // so the zeros checked below come from the treatment of the status and not from empty data.
    session.server.exec(QStringLiteral(
        "UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 2 WHERE ID_LF_Mercadoria = 1;"
        " UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 2, Valor_Total_NF = 1000.00, IPI_Valor = 50.00 WHERE ID_LF_Mercadoria = 2;"
        " UPDATE FA_Nota_Fiscal_Item SET Valor_Item_Fat = 1000.00;"));
    auto w = abrir();
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList r50 = linhas(v, "50");
    // The two left are the inactive exit 4951 and the cancelled exit 4952.
    ASSERT_EQ(r50.size(), 2) << "the inactive entry is left out";
    EXPECT_EQ(posicao(r50[0], 52, 55), "5901");
    // Amounts are written in cents, padded with zeros to 13 digits: 1000.00 gives 100000 after
    // seven zeros.
    EXPECT_EQ(posicao(r50[0], 57, 69), "0000000100000") << "total";
    // Two fields of 13 digits, both zero although the row still stores a base of 12000.00 and a
    // tax of 2160.00.
    EXPECT_EQ(posicao(r50[0], 70, 95), QString(26, QLatin1Char('0'))) << "base and ICMS";
    EXPECT_EQ(posicao(r50[0], 96, 108), "0000000100000") << "exempt";
    // 13 digits for other and four for the rate make 17; the stored 18% is not written.
    EXPECT_EQ(posicao(r50[0], 109, 125), QString(17, QLatin1Char('0'))) << "other and rate";
    const QStringList r54 = linhas(v, "54");
    // The exit's item alone. The entry's two items and its freight line go with the entry.
    ASSERT_EQ(r54.size(), 1);
    EXPECT_EQ(posicao(r54[0], 28, 31), "5901");
    EXPECT_EQ(posicao(r54[0], 63, 74), "000000100000");
    // Three fields of 12 digits each; the amounts of an item are one digit shorter than those of
    // record 50.
    EXPECT_EQ(posicao(r54[0], 87, 122), QString(36, QLatin1Char('0'))) << "base, substitution base and IPI";
    EXPECT_EQ(posicao(r54[0], 123, 126), "0000");
    // Two fields of 13 digits: the stored 50.00 of IPI is written as zero, and the full 1000.00
    // appears as exempt.
    EXPECT_EQ(posicao(linhas(v, "51").value(0), 67, 92), "00000000000000000000100000") << "IPI zero, exempt the value";
}

TEST_F(Sintegra_Estendido, DuplicatedDocument_UnderBothNumbers_AlternativeBaseReplacesTheBase)
{
    // Row 2 becomes a document with two numbers, 4951 and 777. Row 1 gets an alternative base that
    // differs from its stored 10000.00, so the file shows which of them was used.
    session.server.exec(QStringLiteral(
        "UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 4, NF_Numero_Duplicacao = 777 WHERE ID_LF_Mercadoria = 2;"
        " UPDATE LF_Mercadoria SET Alternativo_ICMS_Base = 9360.00 WHERE ID_LF_Mercadoria = 1;"));
    auto w = abrir();
    const SintegraVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    QStringList numeros;
    for (const QString &l : linhas(v, "50"))
        numeros << posicao(l, 46, 51);
    // The duplicate adds a fourth record 50, placed directly before the one with the original
    // number; the entry still opens the list.
    EXPECT_EQ(numeros, QStringList({"045601", "000777", "004951", "004952"}));
    // 9360.00 in cents over 13 digits; the stored base would read 0000001000000.
    EXPECT_EQ(posicao(linhas(v, "50").value(0), 70, 82), "0000000936000");
    EXPECT_EQ(v.contar(QStringLiteral("51")), 4);
    QStringList itens;
    for (const QString &l : linhas(v, "54"))
        itens << posicao(l, 22, 27) + QLatin1Char('/') + posicao(l, 35, 37);
    // The single item of the exit is written again under 777, with the same item number. The entry
    // is not duplicated and keeps its three lines.
    EXPECT_EQ(itens, QStringList({"045601/001", "045601/002", "045601/991", "000777/001", "004951/001"}));
    // One per item line and none for the freight: two of the entry, plus the exit's item once
    // under each number.
    EXPECT_EQ(v.contar(QStringLiteral("75")), 4);
}

} // namespace

namespace {

// The demo's November 2026 of company 1, in the extended mode the demo user holds, with the
// inventory of the snapshot of 01/10/2026.
TEST(Sintegra_Demo, TheDemoMonth_GivesAFileThePublishedLayoutAccepts)
{
    ClientSession session;
    session.loadDemo();
    // The user has to be logged in before the window is created, since the mode depends on that
    // user's rights.
    session.logInAs(QStringLiteral("demo"));
    Messages messages;
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("SINTEGRA_DEMO.TXT"));
    auto w = vx::WindowRegistry::instance().create<TfrmLF_Sintegra>(QStringLiteral("TfrmLF_Sintegra"), &session.main());
    showWindow(w.get());
    EXPECT_FALSE(w->edtResponsavel->text().isEmpty());
    w->fneArquivo_a_Ser_Gerado->setText(caminho);
    w->edtData_Inicial->setDate(QDate(2026, 11, 1));
    w->edtData_Final->setDate(QDate(2026, 11, 30));
    escolher(w->cboxFinalidade_do_Arquivo, QStringLiteral("Normal"));
    w->edtTelefone_Contato->setText(QStringLiteral("11-4390-1500"));
    w->edtMarca_Modelo_Equipamento->setText(QStringLiteral("Dell Optiplex"));
    click(w->cbLivro_Fiscal_Meios_Magneticos);
    click(w->rbPrimeira_Apresentacao_Sim);
    click(w->cbProcessar_Registro_de_Inventario);
    // By the rule of the month before, 5 November leads to the stock of 1 October.
    w->edtData_Inventario->setDate(QDate(2026, 11, 5));
    messages.expect(Information, kConcluida);
    click(w->btnProcessar_Sintegra);
    messages.verify();
    const QByteArray bytes = lerSaida(caminho);
    const SintegraVerificacao v = verificarSintegra(bytes);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The processed-goods return with the goods under 2.902, the import 7702, the receipt's items
    // with freight and insurance, the consumables' receipt, the two-item exit, the processing invoice's item, the
    // goods it returns under 5.902, its freight and insurance, and the scrap sale's three items.
    QStringList r54;
    // mid counts from 0, so these are positions 22 to 27, 28 to 31 and 35 to 37: document, CFOP
    // and item number.
    for (const QString &l : v.linhas)
        if (l.startsWith(QLatin1String("54")))
            r54 << l.mid(21, 6) + QLatin1Char('/') + l.mid(27, 4) + QLatin1Char('/') + l.mid(34, 3);
    // The order is part of the check: within a document the items come first, then 991 for the
    // freight and 992 for the insurance.
    EXPECT_EQ(r54, QStringList({"007120/2124/001", "007120/2124/002", "007120/2124/003", "007120/2902/004", "007702/3101/001", "045610/1101/001",
                                "045610/1101/002", "045610/1101/991", "045610/1101/992", "045630/1556/001", "045630/1556/002",
                                "016961/5101/001", "016961/5101/002", "016963/5124/001", "016963/5902/002", "016963/5124/991",
                                "016963/5124/992", "016964/5101/001", "016964/5101/002", "016964/5101/003"}));
    // The stock of 01/10/2026: the company's lot in its hands, its lot at the processor, a customer's.
    QStringList posse;
    for (const QString &l : v.linhas)
        if (l.startsWith(QLatin1String("74")))
            posse << l.mid(10, 14).trimmed() + QLatin1Char('/') + l.mid(50, 1);
    EXPECT_EQ(posse, QStringList({"A004951/1", "A004952/2", "A005751/3"}));
}

} // namespace
