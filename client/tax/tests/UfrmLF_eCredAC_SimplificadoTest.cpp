// The simplified e-CredAc window: the period's required parameters and stored purpose, the
// processing's question, request and refusal, the item grid's own editing (refused changes stay
// pending), the workbook read back from its XML, and the file read by a parser written from the
// published layout (tests/support/EcredacChecker).

#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/tax/UfrmLF_eCredAC_Simplificado.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/EcredacChecker.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SpedChecker.h"
#include "tests/support/XlsxReader.h"

#include <QComboBox>
#include <QDir>
#include <QUrl>

using namespace vx::test;

namespace {

// Company 1 in SP (its own third party 1) with the parameters of March 2016 (processed: four
// items) and of February 2016 (two items without legal basis); trading partners: a legal
// person of SP, a natural person and a foreign company. Item 602 is wholly returned by receipt
// 70 of March; receipt 71 (of another month) does not count.
const QString kEcredac = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais, Codigo_Pais_BACEN) VALUES (55, 'Brasil', 1058), (249, 'Estados Unidos', 2496);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (249, 1, 'EX');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES
  (55, 35, 3548708, 'São Bernardo do Campo', '3548708'), (249, 1, 1, 'Exterior', '9999999');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'S', '12345678000195', 55, 35, 3548708);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero,
  Complemento, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, DDD_Comercial, Telefone_Comercial) VALUES
  (1, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', '12345678000195', 'J', '110.042.490.114', 'Avenida das Indústrias', 1500,
   NULL, 'Distrito Industrial', '09750000', 55, 35, 3548708, '011', '43219876'),
  (10, 1, 'Aços Zavov Indústria Ltda', 'Zavov', '11222333000181', 'J', '110.042.490.114', 'Rua do Aço', 10, 'Galpão|2', 'Centro',
   '09750100', 55, 35, 3548708, '011', '40001000'),
  (11, 1, 'José da Silva', 'José', '52998224725', 'F', '123456', 'Rua das Flores', 22, NULL, 'Vila Nova', '09750200', 55, 35, 3548708,
   NULL, NULL),
  (12, 1, 'Steel Imports Inc.', 'Steel', '00000000000', 'J', NULL, 'Main Street', 9, NULL, 'Downtown', NULL, 249, 1, 1, NULL, NULL);
UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 1 WHERE ID_Empresa = 1;
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (1, 'NF', 'Nota Fiscal'), (55, 'NFE', 'NF-e');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie) VALUES
  (1, 600, 1, 10, 55), (1, 601, 1, 11, 55), (1, 602, 1, 12, 55), (1, 603, 1, 10, 55);
INSERT INTO LF_eCredAC_Simplificado (ID_Empresa, Ano, Mes, CNAE, Finalidade_Arquivo, IVA, Perc_Medio_Credito_Imposto, Aliquota_Media_Entradas) VALUES
  (1, 2016, 2, '2451200', 3, 12.5, 7.5, 18), (1, 2016, 3, '2451200', 1, 12.5, 7.5, 18);
INSERT INTO VW_LF_eCredAC_Simplificado_Item (ID_Empresa, Ano, Mes, ID_Terceiro, Serie_Documento, Numero_Documento, Data_de_Emissao,
  ID_Entrada_Saida, Aliquota_ICMS, ICMS_Codigo_Enquadramento, ICMS_Anexo, ICMS_Artigo, ICMS_Inciso, Credito_Estimado_ICMS,
  Credito_Acumulado_Gerado_ICMS, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, Valor_Total_NF, Cancelamento_Integral_no_Periodo,
  Nome_Fantasia, CFOP_NF, NF_Numero) VALUES
  (1, 2016, 3, 10, '1', 600, '2016-03-02 00:00:00', 7, 0, 1, 'I', '7', 'V', 75.00, 75.00, 0, 0, 1000.00, 0, 1000.00, 'N', 'Zavov', '7.101', 600),
  (1, 2016, 3, 11, '1', 601, '2016-03-03 00:00:00', 7, 0, 1, 'I', '7', 'V', 37.50, 37.50, 0, 0, 500.00, 0, 500.00, 'N', 'José', '7.101', 601),
  (1, 2016, 3, 12, '1', 602, '2016-03-04 00:00:00', 7, 0, 1, 'I', '7', 'V', 22.50, 22.50, 0, 0, 300.00, 0, 300.00, 'S', 'Steel', '7.101', 602),
  (1, 2016, 3, 10, '1', 603, '2016-03-05 00:00:00', 5, 18, 0, NULL, NULL, NULL, 15.00, 0, 200.00, 36.00, 0, 0, 1234.56, 'N', 'Zavov', '5.101', 603),
  (1, 2016, 2, 10, '1', 500, '2016-02-02 00:00:00', 5, 18, 0, NULL, NULL, NULL, 15.00, 0, 200.00, 36.00, 0, 0, 200.00, 'N', 'Zavov', '5.101', 500),
  (1, 2016, 2, 11, '1', 501, '2016-02-03 00:00:00', 5, 12, 0, NULL, NULL, NULL, 7.50, 0, 100.00, 12.00, 0, 0, 100.00, 'N', 'José', '5.101', 501);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento, Data_Entrada_NF_Receb, Data_Emissao_NF_Receb, ID_Especie,
  Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb) VALUES
  (70, 1, 2, '2016-03-20 00:00:00', '2016-03-18', 1, '3', 880), (71, 1, 2, '2016-04-02 00:00:00', '2016-04-01', 1, '3', 881);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida, ICMS_Base_Receb_Item) VALUES
  (70, 1, 1, 602, 200.00), (70, 2, 1, 602, 100.00), (71, 1, 1, 602, 300.00);
)");

// Each test gets its own session with the fixture above and an opener of documents that only
// records. The two helpers cover what most tests start with: the window on a given month, and a
// written file already parsed.
class ECredAC : public RegistroTeste {
protected:
    ECredAC() : RegistroTeste(kEcredac)
    {
        session.server.grant({QStringLiteral("UfrmLF_ECREDAC_Simplificado")});
        // Setting an opener hands back the one in place, which is kept for the destructor. The
        // replacement notes the local path in abertos and starts no program on the machine running
        // the tests.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    // The recording opener captures this, so it must not stay installed after the fixture is gone;
    // a later call would write to a destroyed abertos.
    ~ECredAC() override { Definir_Abridor_Desktop(anterior); }

    // The window on the given month's record.
    std::unique_ptr<TfrmLF_eCredAC_Simplificado> janela(int mes)
    {
        // The window opens on February, the earlier of the two records, so one step forward
        // reaches March. An argument other than 3 leaves it on the first record.
        auto w = abrir<TfrmLF_eCredAC_Simplificado>();
        if (mes == 3)
            click(w.get(), "btnProximo");
        return w;
    }

    // Writes the current record's file and reads it with the layout's parser.
    EcredacVerificacao arquivo(TfrmLF_eCredAC_Simplificado &w)
    {
        // The name is the same on each call, so a second file in one test replaces the first. The
        // parser test at the end builds the same path to read the bytes again.
        const QString caminho = QDir(session.systemFolder()).filePath(QStringLiteral("ecredac.txt"));
        w.fneArquivo->setText(caminho);
        // Both messages are announced in the order they appear: the question, answered Yes, and
        // then the notice carrying the full path.
        messages.expect(Confirmation, "Confirma o processamento com os parâmetros informados ?", Answer::Yes)
            .expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
        click(&w, "btnGerar_Arquivo");
        messages.verify();
        // The file is read back from disk and only parsed here; the caller has to check ok()
        // before relying on the records.
        return verificarEcredac(vx::test::lerArquivo(caminho));
    }

    // The opener found at construction, put back by the destructor.
    Abridor_Desktop anterior;
    // Local paths of the documents the window asked to open, in order.
    QStringList abertos;
};

} // namespace

TEST_F(ECredAC, AZeroIvaIsNotSaved_TheSecondPurposeStoresTwo)
{
    auto w = janela(3);
    EXPECT_EQ(w->cbFinalidade_Arquivo->currentIndex(), 0) << "the stored 1 shows the first purpose";
    click(w.get(), "btnAlterar");
    // The value is set through the record's field, while the purpose further down is chosen in its
    // box.
    w->cdsLF_eCredAC_Simplificado.fieldByName(QStringLiteral("IVA"))->setAsString(QStringLiteral("0"));
    messages.expect(Information, "Favor preencher todos os campos!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A refusal leaves the record in editing, so the correction below goes on without another
    // click on btnAlterar.
    EXPECT_TRUE(w->Editando());
    // Multiplying by 10 before the cast keeps the one decimal: 12.5 reads as 125, and no text form
    // of a decimal number enters the comparison.
    EXPECT_EQ(servidor("SELECT CAST(IVA * 10 AS INTEGER) FROM LF_eCredAC_Simplificado WHERE Mes = 3"), "125");

    w->cdsLF_eCredAC_Simplificado.fieldByName(QStringLiteral("IVA"))->setAsString(QStringLiteral("11,5"));
    // The stored purpose is one more than the box's index: 1 is shown at index 0, and this second
    // entry, at index 1, is stored as 2.
    escolher(w->cbFinalidade_Arquivo, QStringLiteral("02 - Remessa de arquivo requerido por intimação específica"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Finalidade_Arquivo FROM LF_eCredAC_Simplificado WHERE Mes = 3"), "2");
    // 11,5 was entered with a decimal comma and is stored as 11.5, hence 115.
    EXPECT_EQ(servidor("SELECT CAST(IVA * 10 AS INTEGER) FROM LF_eCredAC_Simplificado WHERE Mes = 3"), "115");
}

TEST_F(ECredAC, Processing_AsksFirst_SendsTheParametersWithTheDecimalComma_ShowsARefusalAfterTheReload)
{
    auto w = janela(3);
    // Answering No must end the processing before any command is sent; the next lines check both
    // the question and the silence.
    messages.expect(Confirmation, "O novo processamento excluirá o anterior. Deseja prosseguir?", Answer::No);
    click(w.get(), "btnProcessar");
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("processar_ecredac_simplificado")).isEmpty());

    session.server.reply(QStringLiteral("SLF"), QStringLiteral("processar_ecredac_simplificado"),
                         QStringLiteral("<processar_ecredac_simplificado><mensagem_rejeicao>Período bloqueado.</mensagem_rejeicao>"
                                        "</processar_ecredac_simplificado>"));
    // The row goes from the server's table while the open window still holds all four items. The
    // window can only come to three by reading them again, which it must do even though the reply
    // is a refusal.
    session.server.exec(QStringLiteral("DELETE FROM VW_LF_eCredAC_Simplificado_Item WHERE Numero_Documento = 603;"));
    // The refusal is the second message, after the question answered Yes.
    messages.expect(Confirmation, "O novo processamento excluirá o anterior. Deseja prosseguir?", Answer::Yes)
        .expect(Information, "Período bloqueado.");
    click(w.get(), "btnProcessar");
    messages.verify();
    EXPECT_EQ(w->Grade_Itens->Tabela.recordCount(), 3) << "the items the server left, reloaded";
    // The figures carry a decimal comma where they have decimals, 12,5 and 7,5, while 18 goes
    // without any; the month is sent as 3, not 03.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("processar_ecredac_simplificado")),
              QStringList({"<processar_ecredac_simplificado><id_empresa>1</id_empresa><ano>2016</ano><mes>3</mes><iva>12,5</iva>"
                           "<perc_medio_credito_imposto>7,5</perc_medio_credito_imposto><aliquota_media_entradas>18</aliquota_media_entradas>"
                           "</processar_ecredac_simplificado>"}));
}

TEST_F(ECredAC, WithoutAPeriodRecord_ProcessingDoesNothing)
{
    // The records are deleted before the window is opened, so it starts on an empty set.
    session.server.exec(QStringLiteral("DELETE FROM LF_eCredAC_Simplificado;"));
    auto w = abrir<TfrmLF_eCredAC_Simplificado>();
    click(w.get(), "btnProcessar");
    // Nothing was announced, so not even the question about the earlier processing may appear.
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("processar_ecredac_simplificado")).isEmpty());
    // Without a period there are no items to correct, and their edit button is off.
    EXPECT_FALSE(w->btnAlterar_Item->isEnabled());
}

TEST_F(ECredAC, ItemEditing_SavesACorrectedCredit_ARefusedChangeStaysPending)
{
    auto w = janela(3);
    EXPECT_TRUE(w->btnAlterar_Item->isEnabled());
    // The item buttons exclude each other: outside item editing only the edit button is enabled,
    // and inside it the confirm button takes over.
    EXPECT_FALSE(w->btnConfirmar_Item->isEnabled());
    click(w.get(), "btnAlterar_Item");
    EXPECT_TRUE(w->btnConfirmar_Item->isEnabled());
    EXPECT_FALSE(w->btnAlterar_Item->isEnabled());
    // Neither the record's editing nor the processing starts meanwhile.
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnProcessar");
    // Processing would begin with its question; none is announced, so the click must end without
    // asking.
    messages.verify();

    // A reference to the grid's own data set, so what is changed here is what btnConfirmar_Item
    // sends and btnCancelar_Item drops.
    vx::ClientDataSet &itens = w->Grade_Itens->Tabela;
    ASSERT_TRUE(itens.locate(QStringLiteral("Numero_Documento"), {vx::Value(qint64(600))}));
    itens.edit();
    itens.fieldByName(QStringLiteral("Credito_Estimado_ICMS"))->setAsString(QStringLiteral("80"));
    // Posting only closes the row and keeps the change pending in the data set; the server
    // receives it at the confirm click.
    itens.post();
    click(w.get(), "btnConfirmar_Item");
    // An accepted change ends the item editing by itself, in contrast to the refused one below.
    EXPECT_FALSE(w->Editando_Itens());
    // In hundredths, 80.00 reads as 8000; the fixture had 75.00, which would read as 7500.
    EXPECT_EQ(servidor("SELECT CAST(Credito_Estimado_ICMS * 100 AS INTEGER) FROM VW_LF_eCredAC_Simplificado_Item WHERE Numero_Documento = 600"),
              "8000");

    // The book's figures are the processing's: the server refuses them.
    click(w.get(), "btnAlterar_Item");
    ASSERT_TRUE(itens.locate(QStringLiteral("Numero_Documento"), {vx::Value(qint64(603))}));
    itens.edit();
    itens.fieldByName(QStringLiteral("ICMS_Base"))->setAsString(QStringLiteral("1"));
    itens.post();
    // This notice, together with the server's value below, shows that the refusal reaches the user
    // and is not swallowed.
    messages.expect(Information, "Impossível Efetuar Alterações!");
    click(w.get(), "btnConfirmar_Item");
    messages.verify();
    // After the refusal the window stays in item editing with the change still pending, so the
    // user can correct it or give it up.
    EXPECT_TRUE(w->Editando_Itens());
    EXPECT_GT(itens.changeCount(), 0);
    // The server keeps the 200 of the fixture; the 1 exists only in the pending changes.
    EXPECT_EQ(servidor("SELECT CAST(ICMS_Base AS INTEGER) FROM VW_LF_eCredAC_Simplificado_Item WHERE Numero_Documento = 603"), "200");
    // Cancelling is the way out of a refused change: it empties the pending changes and leaves the
    // item editing.
    click(w.get(), "btnCancelar_Item");
    EXPECT_EQ(itens.changeCount(), 0);
    EXPECT_FALSE(w->Editando_Itens());
}

TEST_F(ECredAC, TheWorkbook_TitleAtTheClock_TextCfop_InvariantFormats_AndOnlyTitlesWithoutItems)
{
    // The clock is fixed before the workbook is made, because the title prints the moment of
    // generation; 10:15 on 5 April 2016 becomes "05/04/2016 10:15".
    FixedClock relogio(QDateTime(QDate(2016, 4, 5), QTime(10, 15)));
    auto w = janela(3);
    messages.expect(Information, "Arquivo gerado com sucesso!");
    click(w.get(), "btnGerar_Excel");
    messages.verify();
    // The name carries the month in two digits and the year, so the same period always gives the
    // same path.
    const QString caminho = QDir(session.systemFolder()).filePath(QStringLiteral("eCredAC_Simplificado_03_2016.xlsx"));
    // Exactly one document was handed to the opener, and it is the workbook just written.
    EXPECT_EQ(abertos, QStringList({caminho}));
    const XlsxReader pasta(caminho);
    const XlsxReadSheet &p = pasta.sheet(QStringLiteral("eCredAC"));
    EXPECT_EQ(p.text("A1"), "eCredAC - Simplificado 03/2016 - Arquivo Excel Gerado: 05/04/2016 10:15");
    EXPECT_EQ(p.cell("A1").fontSize, 12);
    // The title spans all 21 columns, A to U, and U is also the last heading checked below.
    EXPECT_EQ(p.merges, QStringList({"A1:U1"}));
    EXPECT_EQ(p.text("K3"), "Código do Enquadramento");
    EXPECT_TRUE(p.cell("U3").bold);
    EXPECT_TRUE(p.cell("U3").border);
    // The title is in row 1, the headings are in row 3, and March's four items take rows 4 to 7.
    EXPECT_EQ(p.lastRow(), 7);
    // Item 603 (the grid's order is the server's): its CFOP as text, its figures as numbers.
    int linha = 0;
    // Column B holds the document number, by which the item's row is found wherever the server's
    // order put it.
    for (int l = 4; l <= 7; ++l)
        if (p.text(QStringLiteral("B%1").arg(l)) == QLatin1String("603"))
            linha = l;
    // 0 means that no row matched; going on would build addresses such as "C0".
    ASSERT_GT(linha, 0);
    // Joins a column letter to the row found, so "C" on row 5 would read cell C5.
    const auto c = [&](const char *col) { return p.cell(QLatin1String(col) + QString::number(linha)); };
    // As a number, 5.101 would be open to decimal formatting; stored as text with the format "@",
    // the code keeps its exact digits and point.
    EXPECT_TRUE(c("C").isText);
    EXPECT_EQ(c("C").value, "5.101");
    EXPECT_EQ(c("C").numberFormat, "@");
    EXPECT_FALSE(c("D").isText);
    EXPECT_EQ(c("D").number(), 18);
    EXPECT_EQ(c("D").numberFormat, "#,##0.00_);(#,##0.00)");
    // The amount is kept as a number with its currency format beside it, so the cell can be
    // summed; the sign "R$" is in the format, not in the value.
    EXPECT_EQ(c("I").number(), 1234.56);
    EXPECT_EQ(c("I").numberFormat, "\"R$\" #,##0.00_);(\"R$\" #,##0.00)");
    EXPECT_EQ(c("I").align, "right");
    EXPECT_EQ(c("M").numberFormat, "\"R$\" #,##0.00_);(\"R$\" #,##0.00)");
    EXPECT_EQ(c("A").value, "Zavov");
    EXPECT_TRUE(c("U").border);

    // A period without items: the title and the header row only.
    session.server.exec(QStringLiteral("DELETE FROM VW_LF_eCredAC_Simplificado_Item WHERE Mes = 3;"));
    // Going to February and back makes the window read March again; the items deleted on the
    // server would otherwise still be in the grid.
    click(w.get(), "btnAnterior");
    click(w.get(), "btnProximo");
    messages.expect(Information, "Arquivo gerado com sucesso!");
    click(w.get(), "btnGerar_Excel");
    messages.verify();
    // The path is the same, so this new reader sees the second workbook, which has replaced the
    // first.
    const XlsxReader outra(caminho);
    const XlsxReadSheet &vazia = outra.sheet(1);
    // Row 3, the headings, is the last one, and row 2 between title and headings has no cell at
    // A2.
    EXPECT_EQ(vazia.lastRow(), 3);
    EXPECT_FALSE(vazia.cell("A2").exists);
}

TEST_F(ECredAC, TheFile_ThePartsExample_CountsAndRecordsAsTheLayoutReadsThem)
{
    auto w = janela(3);
    const EcredacVerificacao v = arquivo(*w);
    // The parser's verdict comes first: the positions and counts below mean something only for a
    // file it accepts.
    ASSERT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_TRUE(v.linhas.first().startsWith(QStringLiteral("0000|LASIMCA|01|1|032016|"))) << v.linhas.first().toStdString();
    EXPECT_TRUE(v.linhas.first().endsWith(QStringLiteral("||")));
    // Position 0 is the record's own code, so the index here equals the field number after it.
    EXPECT_EQ(v.registro(QStringLiteral("0000")).value(6), "12345678000195");
    EXPECT_EQ(v.registro(QStringLiteral("0000")).value(7), "110042490114");
    // Four items name three partners: partner 10 has invoices 600 and 603 but a single 0150.
    EXPECT_EQ(v.contar(QStringLiteral("0150")), 3);
    // One 0300 for each distinct legal basis: items 600, 601 and 602 share one, and 603, whose
    // code is 0, has the other.
    EXPECT_EQ(v.contar(QStringLiteral("0300")), 2);
    EXPECT_EQ(v.registro(QStringLiteral("0990")).value(1), "7");
    // The 14 are the opening 5001, the closing 5990 and the items' groups: three records each for
    // 600 and 601, four for 602 with its return, and two for 603.
    EXPECT_EQ(v.registro(QStringLiteral("5990")).value(1), "14");
    EXPECT_EQ(v.registro(QStringLiteral("9990")).value(1), "17");
    // The total is one more than the three block counts together: 7 + 14 + 17 = 38.
    EXPECT_EQ(v.registro(QStringLiteral("9999")).value(1), "39");

    // The participants: the foreign one its code, name and country then nine "|"; the natural
    // person without state registration; the "|" of an address a blank.
    QStringList linhas0150;
    // The lines are gathered whole and looked up with contains, so the order of the participants
    // is left open.
    for (const QString &l : v.linhas)
        if (l.startsWith(QStringLiteral("0150|")))
            linhas0150 << l;
    EXPECT_TRUE(linhas0150.contains(QStringLiteral("0150|00000000000|Steel Imports Inc.|2496|||||||||"))) << linhas0150.join('\n').toStdString();
    // The accents are dropped, "José" becoming "Jose". The registration stays empty although the
    // fixture holds 123456, and so does the telephone, whose parts are null.
    EXPECT_TRUE(linhas0150.contains(QStringLiteral(
        "0150|52998224725|Jose da Silva|1058|52998224725||SP|09750200|Rua das Flores|22||Vila Nova|3548708|")))
        << linhas0150.join('\n').toStdString();
    // The telephone joins area code and number, 011 and 40001000, into 01140001000; the country is
    // written as its code 1058, not as the id 55.
    EXPECT_TRUE(linhas0150.contains(QStringLiteral(
        "0150|11222333000181|Acos Zavov Industria Ltda|1058|11222333000181|110042490114|SP|09750100|Rua do Aco|10|Galpao 2|Centro|3548708|01140001000")))
        << linhas0150.join('\n').toStdString();

    // The returned item's group in order, with its return; the item without basis a 5350.
    const QStringList codigos = v.codigos();
    // The only 5320 belongs to item 602 and stands right after that item's 5315, hence the step
    // back by one. Without any 5320 the result is -2, which the assertion below stops before it is
    // used as an index.
    const int i602 = int(codigos.indexOf(QStringLiteral("5320"))) - 1;
    ASSERT_GE(i602, 0);
    EXPECT_EQ(v.registros[i602].value(4), "602");
    EXPECT_EQ(codigos.mid(i602, 4), QStringList({"5315", "5320", "5325", "5330"}));
    // The date is the receipt's issue, 18 March, not its entry on the 20th, followed by kind 1,
    // series 3 and number 880. Receipt 70 has two items for this invoice, 200.00 and 100.00, yet
    // gives one record.
    EXPECT_EQ(v.registro(QStringLiteral("5320")), QStringList({"5320", "18032016", "1", "3", "880"}));
    EXPECT_EQ(v.registros[i602].value(2), "55") << "the invoice's kind";
    // Both rates are the period's parameters, 12.5 and 7.5, written with a decimal comma and four
    // decimals.
    EXPECT_EQ(v.registro(QStringLiteral("5325")).mid(2, 2), QStringList({"12,5000", "7,5000"}));
    // The base and the tax of item 603, with two decimals.
    EXPECT_EQ(v.registro(QStringLiteral("5350")), QStringList({"5350", "200,00", "36,00"}));
    // The basis with a code ranks first: the items' 5325 name it, and its 0300 reads the annex first.
    EXPECT_EQ(v.registro(QStringLiteral("5325")).value(1), "1");
    // Both 0300 records are looked at and told apart by their number, so the test does not depend
    // on which is written first.
    for (int n = 0; n < 2; ++n) {
        const QStringList r = v.registro(QStringLiteral("0300"), n);
        if (r.value(1) == QLatin1String("1"))
            EXPECT_EQ(r.mid(2, 5), QStringList({"1", "I", "7", "V", ""}));
        else
            EXPECT_EQ(r.mid(1, 2), QStringList({"2", "0"}));
    }
}

TEST_F(ECredAC, TheFile_AReturnFoundTwiceWritesNo5320_AllCodesZeroWriteOnly5350)
{
    // Receipt 71 now enters in March as well, so invoice 602 has two returns in the period, 880
    // and 881, and neither is taken.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET Data_Entrada_NF_Receb = '2016-03-25 00:00:00' WHERE ID_Recebimento = 71;"));
    auto w = janela(3);
    EcredacVerificacao v = arquivo(*w);
    ASSERT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar(QStringLiteral("5320")), 0);
    // The three items with a legal basis keep their 5325; only the return record is left out.
    EXPECT_EQ(v.contar(QStringLiteral("5325")), 3);

    // Stepping back to February in the same window writes the second file from the other period's
    // record and items.
    click(w.get(), "btnAnterior");
    v = arquivo(*w);
    ASSERT_TRUE(v.ok()) << v.texto().toStdString();
    // The purpose 3 and the period 022016 come from February's record, which shows that nothing of
    // March is carried over.
    EXPECT_TRUE(v.linhas.first().startsWith(QStringLiteral("0000|LASIMCA|01|3|022016|")));
    // Both February items have code 0, so each gives only a 5315 and a 5350 between the block's
    // opening and closing records.
    EXPECT_EQ(v.codigos().mid(v.codigos().indexOf(QStringLiteral("5001")), 6),
              QStringList({"5001", "5315", "5350", "5315", "5350", "5990"}));
    // Records that do not occur are still listed in the closing block, with a count of 0.
    EXPECT_TRUE(v.linhas.contains(QStringLiteral("9900|5325|0")));
    EXPECT_TRUE(v.linhas.contains(QStringLiteral("9900|5330|0")));
}

TEST_F(ECredAC, TheFile_WithoutItemsOrName_IsNotWritten)
{
    // Only February loses its items, so one window can show both refusals, each by its own period.
    session.server.exec(QStringLiteral("DELETE FROM VW_LF_eCredAC_Simplificado_Item WHERE Mes = 2;"));
    auto w = janela(2);
    // No file name is set here either, so this message shows that the check for items comes before
    // the one for the name.
    messages.expect(Information, "Favor Processar antes de Gerar o Arquivo!!!");
    click(w.get(), "btnGerar_Arquivo");
    messages.verify();
    click(w.get(), "btnProximo");
    // March has its items, which leaves the empty file name as the reason for the refusal.
    messages.expect(Information, "Obrigatório informar o arquivo a ser gerado");
    click(w.get(), "btnGerar_Arquivo");
    messages.verify();
}

TEST_F(ECredAC, DoubleClickingAnItem_OpensItsInvoice_NotWhileEditingTheItems)
{
    // Stands in for the invoice window and has to live as long as the test, since the double click
    // opens that class by name.
    JanelaSubstituta nota(QStringLiteral("TfrmFA_Nota_Fiscal"));
    auto w = janela(3);
    // The double click acts on the current row, so the item is made current first.
    ASSERT_TRUE(w->Grade_Itens->Tabela.locate(QStringLiteral("Numero_Documento"), {vx::Value(qint64(601))}));
    QStringList recebidas;
    {
        // The expectation ends with this block, so it cannot cover a window opened by the second
        // double click below.
        Modals modals;
        modals.expect(QStringLiteral("TfrmFA_Nota_Fiscal"),
                      [&](QWidget &j) { recebidas = Propriedades_Recebidas(j, {"ID_Empresa", "ID_Serie", "ID_Nota_Fiscal"}); });
        doubleClickCurrent(w->Grade_Itens->Grid);
        modals.verify();
    }
    // The window receives the whole key of the invoice, company, series and number; 601 proves
    // that the current row was used.
    EXPECT_EQ(recebidas, QStringList({"ID_Empresa=1", "ID_Serie=1", "ID_Nota_Fiscal=601"}));
    click(w.get(), "btnAlterar_Item");
    doubleClickCurrent(w->Grade_Itens->Grid); // a window here fails the strict harness
}

// The parser is no echo of the writer: a file broken in the ways the state's program refuses
// is refused.
TEST_F(ECredAC, TheLayoutParser_RefusesWrongCountsOpenClosedRecordsAndCheckDigits)
{
    auto w = janela(3);
    const QString caminho = QDir(session.systemFolder()).filePath(QStringLiteral("ecredac.txt"));
    // The untouched file must pass first; only then can a later refusal be put down to the change
    // made in it.
    ASSERT_TRUE(arquivo(*w).ok());
    const QByteArray bom = vx::test::lerArquivo(caminho);
    // Each case gives the bytes to find, what replaces them and the error expected. A 5330 is
    // closed by a final "|", three separators in all, while a 5350 is open with two, so each is
    // broken the opposite way. The tax number has its last check digit changed, and 12,50 lacks
    // two of the four decimals.
    const struct {
        const char *de, *para, *erro;
    } casos[] = {
        {"0990|7\r\n", "0990|8\r\n", "0990 com 8, 7 registros"},
        {"5330|0,00|0,00|\r\n", "5330|0,00|0,00\r\n", "5330 com 2 separadores, esperados 3 (fechado)"},
        {"5350|200,00|36,00\r\n", "5350|200,00|36,00|\r\n", "5350 com 3 separadores, esperados 2 (aberto)"},
        {"|12345678000195|", "|12345678000196|", "0000 campo 7 inválido"},
        {"|12,5000|", "|12,50|", "5325 campo 3 inválido"},
        {"9900|5320|1\r\n", "9900|5320|2\r\n", "9900 de 5320 com 2, 1 registros"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.de);
        // A fresh copy for each case, so the errors do not add up from one to the next.
        QByteArray errado = bom;
        // If the writer's output changes and the text is no longer there, the test stops here;
        // indexOf would give -1 in the replacement below.
        ASSERT_TRUE(errado.contains(c.de));
        // Only the first occurrence changes: "|12,5000|" stands in several 5325 records, and one
        // wrong record must be enough for a refusal.
        errado.replace(errado.indexOf(c.de), qsizetype(qstrlen(c.de)), c.para);
        const EcredacVerificacao v = verificarEcredac(errado);
        // The expected error is searched for in the whole report, because one change may lead the
        // parser to list others too.
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << v.texto().toStdString();
    }
}
