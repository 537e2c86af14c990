// The E-Log Fiat extract: its number fields and detail line laid out field by field, and the
// window's file for a period (byte for byte), the union written once, and the cases that write
// nothing.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/Extrato_Elog_Fiat.h"
#include "client/stock/UfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat.h"

#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/widgets/DBDateEdit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Checks the extract at three levels: one number field, one detail line built from a record filled
// by hand, and the whole file the window writes from database rows. The first two tests call
// Extrato_Elog_Fiat directly and need neither window nor database. The window tests share a
// fixture that loads the SQL rows, fixes the clock and supplies a temporary folder. In them an
// expected message or dialog is registered before the click that raises it and verified right
// after.
vx::Decimal dec(const char *texto) { return vx::strToDecimal(QString::fromLatin1(texto)); }

TEST(ExtratoElogFiat, NumberFields)
{
    struct Caso {
        const char *valor;
        const char *esperado;
    };
    // The values arrive already scaled, so the formatter only rounds to a whole number and pads
    // with zeros to the width. The scales differ by field: a width of 1250 comes as 125000 (times
    // 100), 2,5 t as 250000000 (times 100000000) and 12 pieces as 1200000 (times 100000).
    const Caso casos[] = {
        {"125000", "000000000125000"},          // a width of 1250, scaled
        {"250000000", "000000250000000"},       // 2,5 t
        {"1200000", "000000001200000"},         // 12 pieces
        {"123456789012345", "123456789012345"}, // already 15 characters
        {"125055,5", "000000000125056"},        // a width of 1250,555: rounded, not multiplied by ten
        {"0", "000000000000000"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Extrato_Elog_Fiat::Formatar_Numero_Extrato(15, dec(c.valor)), QString::fromLatin1(c.esperado)) << c.valor;
}

TEST(ExtratoElogFiat, DetailLine_FieldByField)
{
    Extrato_Elog_Fiat::Registro r;
    // The trailing blank must be trimmed before padding: the field is 11 wide and expects eight
    // zeros and then 123, with no blank inside.
    r.Componente = QStringLiteral("123 ");
    r.Numero_de_Referencia = QStringLiteral("A000042");
    r.Largura = dec("1250");
    // Ten characters longer than the 50 of its field, so the line keeps its length only if the
    // description is cut.
    r.Descricao = QString(60, QLatin1Char('X'));
    r.Danfe_Remessa = QStringLiteral("45123");
    r.Faturado_por_Peca = QStringLiteral("S");
    r.Qtde_Saida = dec("2,5");
    r.Data_da_NF_de_Venda = QDateTime(QDate(2024, 3, 10), QTime(14, 0));
    r.NF_Materia_Prima = 700;
    r.Conjunto = QStringLiteral("52031447");
    r.Quantidade_Conjunto = dec("12");
    const QString linha = Extrato_Elog_Fiat::Linha_Detalhe(r);
    // Fatal on purpose: with a wrong total length the positions below would point into
    // neighbouring fields and report misleading differences.
    ASSERT_EQ(linha.size(), 261);
    // Positions count from 1, as in a record layout, while QString::mid counts from 0; hence the
    // minus one.
    const auto campo = [&](int posicao, int tamanho) { return linha.mid(posicao - 1, tamanho); };
    EXPECT_EQ(campo(1, 9), "000029159");
    EXPECT_EQ(campo(10, 11), "00000000123");
    EXPECT_EQ(campo(21, 30), QString(23, QLatin1Char(' ')) + "A000042");
    EXPECT_EQ(campo(51, 15), "000000000125000");
    EXPECT_EQ(campo(81, 50), QString(50, QLatin1Char('X')));
    EXPECT_EQ(campo(143, 12), "000000045123");
    EXPECT_EQ(campo(170, 15), "000000250000000");
    EXPECT_EQ(campo(212, 8), "20240310");
    EXPECT_EQ(campo(220, 12), "000000000700");
    EXPECT_EQ(campo(232, 11), "00052031447");
    EXPECT_EQ(campo(243, 3), "110");
    // Billed by the piece, 12 becomes 12 x 100000 = 1200000. The same field uses another scale
    // when billing is by weight, as the second half of the test shows.
    EXPECT_EQ(campo(246, 15), "000000001200000");
    EXPECT_EQ(campo(261, 1), "I");
    // Billed by weight, the set's quantity is scaled as a weight; a short description is
    // right-aligned behind blanks.
    r.Faturado_por_Peca = QStringLiteral("N");
    // By weight, 2,5 x 100000000 = 250000000, the same digits that field 170 gives for the
    // quantity shipped.
    r.Quantidade_Conjunto = dec("2,5");
    r.Descricao = QStringLiteral("Sucata de peças ABCD");
    const QString porPeso = Extrato_Elog_Fiat::Linha_Detalhe(r);
    EXPECT_EQ(porPeso.mid(245, 15), "000000250000000");
    // The text has 20 characters, so 30 blanks fill the 50. The ç must count as one character, not
    // as its two UTF-8 bytes, or the padding would be one short.
    EXPECT_EQ(porPeso.mid(80, 50), QString(30, QLatin1Char(' ')) + "Sucata de peças ABCD");
}

// Customer 300 (CNPJ root 16701716) owns coil A000010, cut into A000042 and A000043, billed on
// invoice 700 (the first by the piece); A000044 is its own first lot, a scrap lot billed on 701
// that both selects give identically. Lot A000050 of another owner and invoices 702 (not yet
// issued) and 703 (April) are left out.
const QString kExtratoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Aços Vale Ltda');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES
  (300, 1, 'Montadora', '16701716000156'), (301, 1, 'Outro', '99999999000191');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa'), (30, 1, 6, 9, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (1, 1, 10, 'CHAPA'), (7, 1, 30, 'SUCATA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Numero_Lote_Fornecedor,
                     Nota_Fiscal_Recebimento, Largura_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 10, 1, 'BOBINA DE AÇO LAMINADO A FRIO SAE 1008 1,50 X 1250,00 MONTADORA', 300, '123', 45123, 1250, NULL, NULL),
  (1, 'A', 42, 1, 'CHAPA 1', 300, NULL, NULL, 1250, 'A', 10),
  (1, 'A', 43, 1, 'CHAPA 2', 300, NULL, NULL, 1250, 'A', 10),
  (1, 'A', 44, 7, 'Sucata de peças ABCD', 300, 'S-9', 45124, 0, 'A', 44),
  (1, 'A', 50, 1, 'CHAPA DE OUTRO', 301, 'Z', 1, 1000, 'A', 50);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente) VALUES
  (900, 1, 1, '52031447'), (900, 2, 7, '90000001');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            Data_Emissao_NF_Fat) VALUES
  (1, 700, 1, 300, 3, 1, '2024-03-10 14:00:00'), (1, 701, 1, 300, 3, 1, '2024-03-12 09:00:00'),
  (1, 702, 1, 300, 2, 1, '2024-03-12 09:00:00'), (1, 703, 1, 300, 3, 1, '2024-04-01 09:00:00'),
  (1, 704, 1, 301, 3, 1, '2024-03-12 09:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES
  (1, 700, 1, 1, 1, 'A', 42, 2.5, 12, 900, 1), (1, 700, 2, 1, 1, 'A', 43, 1.75, 0, 900, 1),
  (1, 701, 1, 1, 7, 'A', 44, 0.35, 0, 900, 2), (1, 702, 1, 1, 1, 'A', 43, 9, 0, 900, 1),
  (1, 703, 1, 1, 1, 'A', 43, 9, 0, 900, 1), (1, 704, 1, 1, 1, 'A', 50, 9, 0, 900, 1);
INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Tipo_Documento,
                               Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote) VALUES
  (1, 1, 'A', 44, '2024-03-12 09:00:00', 1, '1', 701, 0.35);
)");

// Every test gets its own instance, hence its own window session and an empty folder, so the
// checks on the number of files do not depend on the order of the tests.
class Extrato : public RegistroTeste {
protected:
    // This instant shows up as 20240315103000 in the file name and in the header line, so changing
    // it means changing both expected texts.
    Extrato() : RegistroTeste(kExtratoFixture), clock(QDateTime(QDate(2024, 3, 15), QTime(10, 30))) { session.server.grant({"CE"}); }

    // Chooses the folder through its dialog, as the user does.
    void escolherPasta(TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat &w)
    {
        // The script has to be registered before the click, because the dialog is modal and the
        // script runs while the click is still in progress.
        modals.expect<QFileDialog>(QStringLiteral("dlgPath_Arquivo"), [&](QFileDialog &d) {
            EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
            d.setDirectory(pasta.path());
            d.selectFile(pasta.path());
            accept(d);
        });
        click(&w, "btnPath_Arquivo");
        modals.verify();
    }

    FixedClock clock;
    Modals modals;
    // QTemporaryDir deletes the folder and its files when the fixture is destroyed.
    QTemporaryDir pasta;
};

TEST_F(Extrato, ThreeRows_FiveLinesByteForByte_TheSharedRowOnce)
{
    TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat w(&session.main());
    showWindow(&w);
    EXPECT_TRUE(w.direditPath_Arquivo->isReadOnly());
    escolherPasta(w);
    w.edtEmissao_Inicial->setDate(QDate(2024, 3, 1));
    w.edtEmissao_Final->setDate(QDate(2024, 3, 31));
    // An older file of the same name is replaced.
    const QString nome = QDir(pasta.path()).filePath(QStringLiteral("extrato_ct_29159_20240315103000.txt"));
    {
        // The inner block closes the file, and so flushes it, before the window writes to the same
        // name. If the window appended instead of replacing, these words would stand before the
        // header and break the byte comparison.
        QFile velho(nome);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("antigo antigo antigo antigo antigo antigo antigo\r\n");
    }
    messages.expect(Information, "Arquivo Gerado...");
    click(&w, "btnGerar_Arquivo");
    messages.verify();
    EXPECT_EQ(QDir::cleanPath(w.Nome_Arquivo), QDir::cleanPath(nome));
    // Counts the header and the trailer too: 1 + 3 details + 1 = 5, the same number that both of
    // those lines carry.
    EXPECT_EQ(w.Numero_de_Registros_Extrato, 5);

    // Fields that are zeros in all three detail lines. They sit at positions 66, 131, 155, 185 and
    // 200, which the field by field test leaves unchecked.
    const QString z15(15, QLatin1Char('0')), z12(12, QLatin1Char('0'));
    const auto detalhe = [&](const QString &componente, const QString &referencia, const QString &largura, const QString &descricao,
                             const QString &danfe, const QString &saida, const QString &data, const QString &nf,
                             const QString &conjunto, const QString &quantidade) {
        return "000029159" + componente + referencia + largura + z15 + descricao + z12 + danfe + z15 + saida + z15 + z12 + data + nf
               + conjunto + "110" + quantidade + "I\r\n";
    };
    // Exactly the first 50 characters of the coil's description; the rest, ",00 MONTADORA", is
    // cut.
    const QString pai = QStringLiteral("BOBINA DE AÇO LAMINADO A FRIO SAE 1008 1,50 X 1250");
    // Both cut lots carry the data of coil A000010, their first parent, and differ in quantities.
    // A000042 has 12 pieces and ends in 1200000; A000043 has none and repeats its weight, 1.75 x
    // 100000000 = 175000000. The scrap lot is its own parent and gives 0.35 as 35000000.
    const QString esperado =
        QStringLiteral("TOP00002915920240315103000000000005\r\n")
        + detalhe("00000000123", QString(23, ' ') + "A000010", "000000000125000", pai, "000000045123", "000000250000000", "20240310",
                  "000000000700", "00052031447", "000000001200000")
        + detalhe("00000000123", QString(23, ' ') + "A000010", "000000000125000", pai, "000000045123", "000000175000000", "20240310",
                  "000000000700", "00052031447", "000000175000000")
        + detalhe("00000000S-9", QString(23, ' ') + "A000044", "000000000000000", QString(30, ' ') + "Sucata de peças ABCD",
                  "000000045124", "000000035000000", "20240312", "000000000701", "00090000001", "000000035000000")
        + QStringLiteral("FOO000000005\r\n");
    QFile arquivo(nome);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    EXPECT_EQ(bytes, vx::encode(esperado, vx::Charset::Windows1252));
    // The comparison above encodes the expected text with the project's own encode, so a fault
    // there could hide on both sides. This literal byte, from "peças", does not depend on it.
    EXPECT_TRUE(bytes.contains('\xE7')) << "ç is written as the Windows-1252 byte";
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Extrato, MissingDate_OrEmptyPeriod_WritesNothing)
{
    TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat w(&session.main());
    showWindow(&w);
    escolherPasta(w);
    // The final date is left untouched, so one date alone is not enough to start the extract.
    w.edtEmissao_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, "Obrigatório informar a Data Inicial e Data Final");
    click(&w, "btnGerar_Arquivo");
    messages.verify();

    // With both dates filled in, the click gets past the date check and reaches the search, which
    // finds nothing because the fixture's invoices are all from 2024.
    w.edtEmissao_Inicial->setDate(QDate(2023, 1, 1));
    w.edtEmissao_Final->setDate(QDate(2023, 1, 31));
    messages.expect(Information, "Não existem registros para o período informado.");
    click(&w, "btnGerar_Arquivo");
    messages.verify();
    // A folder had been chosen before both attempts, so its being empty shows that no file is
    // created, not even one with header and trailer alone.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(w.Nome_Arquivo.isEmpty());
}

} // namespace
