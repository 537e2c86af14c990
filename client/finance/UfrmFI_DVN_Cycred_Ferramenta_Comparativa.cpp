/*
 * Compares the credit limits granted in a CYCRED spreadsheet with the insurer limits kept in the
 * customer register and lists the differences in a grid. A click on the button loads the sheet
 * into a memory dataset, then Comparar opens the customers and walks both sides in parallel,
 * matching them by the first eight digits of the CNPJ. The walk works only while both sides are in
 * ascending order of that root. The differences are gathered in a second memory dataset, from
 * which the grid is filled at the end. The two Fim flags tell the walk which side has run out, and
 * are brought up to date after each move.
 */
#include "client/finance/UfrmFI_DVN_Cycred_Ferramenta_Comparativa.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/files/SpreadsheetReader.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// No eight-digit root reaches it: the keys before the first match.
constexpr qint64 kChave_Inicial = 276447231;

// Marks the row just above the first buyer. It is compared with column B after trimming but
// otherwise exactly, so a change of wording in the sheet makes the load stop with a message.
const QString kCabecalho_Lista = QStringLiteral("N.º Contribuinte");

// The sheet's columns: the buyer's name, the CNPJ root with dots, the amount granted, the full CNPJ.
constexpr int kColuna_Nome = 1, kColuna_Raiz = 2, kColuna_Montante = 11, kColuna_CNPJ = 15;

// Removes every occurrence of each given text and works on its own copy, so the caller's string
// stays as it was. "12.345.678" without "." becomes "12345678".
QString Sem(QString texto, const QStringList &retirar)
{
    for (const QString &r : retirar)
        texto.remove(r);
    return texto;
}

} // namespace

TfrmFI_DVN_Cycred_Ferramenta_Comparativa::TfrmFI_DVN_Cycred_Ferramenta_Comparativa(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_DVN_Cycred_Ferramenta_Comparativa"));
    setWindowTitle(QStringLiteral("CYCRED - Ferramenta Comparativa de Limites de Crédito Seguradora"));
    cdsPG_Terceiro_Limite_de_Credito.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    using FT = vx::FieldType;
    // The root is an integer so that the index set in Comparar sorts by value. The amount stays as
    // the sheet's text and is converted where it is compared or shown.
    vx::declareFields(RxMDDados_Planilha_Cycred, {{"Razao_Social", "Razão Social", FT::String, 50},
                                                  {"CNPJ_CPF", "CNPJ/CPF", FT::String, 20},
                                                  {"Limite_de_Credito_Seguradora", "Limite", FT::String, 15},
                                                  {"Raiz_CNPJ_CPF", "Raiz", FT::Integer}});
    // The order of these fields is binding: Incluir_Diferenca fills them by position, not by name.
    vx::declareFields(RxMDDiferencas, {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 20},
                                       {"Razao_Social", "Cliente", FT::String, 50},
                                       {"CNPJ_CPF", "CNPJ/CPF", FT::String, 20},
                                       {"Limite_de_Credito_Seguradora", "Limite-Cadastro", FT::String, 15},
                                       {"Montante_Concedido", "Montante Concedido", FT::String, 15}});

    vx::FormBuilder form(this);
    vx::FormBuilder arquivo = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo do Site CYCRED à Ser Comparado"));
    gbArquivo_a_Ser_Gerado = qobject_cast<QGroupBox *>(arquivo.container());
    fneArquivo_a_Ser_Gerado =
        arquivo.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo CYCRED a Ser Comparado"));
    fneArquivo_a_Ser_Gerado->setOpenFile(QStringLiteral("Arquivo CYCRED a Ser Comparado"),
                                         QStringLiteral("Arquivo xls (*.xls);;Arquivo xlsx (*.xlsx)"));
    fneArquivo_a_Ser_Gerado->setBrowseHint(QStringLiteral("Arquivo CYCRED a Ser Comparado "));
    const QString pasta = vx::systemPath(QStringLiteral("DVN"));
    fneArquivo_a_Ser_Gerado->setInitialFolder(pasta);
    // The box starts with the folder and a trailing separator, which btnCompararClick refuses as a
    // file name, so the user has to pick or type a workbook first.
    fneArquivo_a_Ser_Gerado->setText(QDir::toNativeSeparators(pasta + QLatin1Char('/')));
    fneArquivo_a_Ser_Gerado->setMinimumWidth(420);
    auto linha = form.row();
    edtNumero_Apolice = linha.field<QLineEdit>(QStringLiteral("Número da Apólice"), QStringLiteral("edtNumero_Apolice"));
    edtNumero_Apolice->setMaxLength(9);
    btnComparar = linha.button(QStringLiteral("btnComparar"), QStringLiteral("Comparar"), [this] { btnCompararClick(); });
    linha.stretch();
    sgDiferencas = form.add(QStringLiteral("sgDiferencas"), new vx::StringGrid(2, 5), QStringLiteral("Diferenças"));
    sgDiferencas->setFixedRows(1);
    sgDiferencas->setFixedColumns(0);
    sgDiferencas->setEditable(false);
    // The widths add up to 731, and the 30 on top gives a minimum width of 761, so all five
    // columns fit without scrolling sideways. They follow the order of the headings in
    // Exibir_Diferencas.
    int largura = 0;
    for (int c = 0; const int w : {155, 249, 116, 109, 102}) {
        sgDiferencas->setColumnWidth(c++, w);
        largura += w;
    }
    sgDiferencas->setMinimumSize(largura + 30, 260);
}

void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::btnCompararClick()
{
    const QString arquivo = fneArquivo_a_Ser_Gerado->text().trimmed();
    // A folder (the name ends in a separator, or names one) is no workbook.
    if (arquivo.isEmpty() || arquivo.endsWith(QLatin1Char('\\')) || arquivo.endsWith(QLatin1Char('/')) || QFileInfo(arquivo).isDir()) {
        vx::information(QStringLiteral("Obrigatório informar o nome do arquivo à ser Comparado"));
        return;
    }
    // The policy number is required because Ler_Planilha uses it to recognise the right sheet.
    const QString apolice = edtNumero_Apolice->text().trimmed();
    if (apolice.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o número da apólice"));
        return;
    }
    Fim_Planilha = false;
    Fim_Registros_BD = false;
    // Reading and comparing share one try block, so an unreadable workbook or a value that cannot
    // be converted ends the whole run with a message. The grid is filled in the last step, so an
    // error before it leaves the earlier result on screen.
    try {
        if (!Ler_Planilha(QDir::fromNativeSeparators(arquivo), apolice))
            return;
        // Lives until the end of the block, so it is also released when Comparar throws.
        // Ler_Planilha has one of its own, which is gone by the time this one is created.
        Mensagem_Aguarde aguarde;
        Comparar();
    } catch (const vx::XlsxError &e) {
        vx::error(e.message());
    } catch (const vx::ConvertError &e) {
        vx::error(e.message());
    }
}

// Loads the buyers into RxMDDados_Planilha_Cycred and returns false, after telling the user why,
// when the sheet is not the expected one. Both checks come before the dataset is touched, so a
// refused sheet leaves the rows of the previous load in place.
bool TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Ler_Planilha(const QString &Arquivo, const QString &Apolice)
{
    const vx::SpreadsheetReader planilha(Arquivo);
    // Cell B3 has to hold the policy number exactly as typed. The comparison is between texts, so
    // "012345678" and "12345678" are different policies.
    if (planilha.text(QStringLiteral("B3")).trimmed() != Apolice) {
        vx::information(QStringLiteral("Esta Planilha Não é a CYCRED Válida. Verifique!!!"));
        return false;
    }
    Mensagem_Aguarde aguarde;
    // The heading row is looked for down to the sheet's last row, not beyond.
    int linha = 1;
    // The row limit is tested first, so no cell beyond the last row is read while searching.
    while (linha <= planilha.lastRow() && planilha.text(linha, kColuna_Raiz).trimmed() != kCabecalho_Lista)
        ++linha;
    if (linha > planilha.lastRow()) {
        vx::information(QStringLiteral("Planilha sem o cabeçalho N.º Contribuinte na coluna B. Verifique!!!"));
        return false;
    }
    // Steps from the heading to the first buyer.
    ++linha;
    vx::ClientDataSet &dados = RxMDDados_Planilha_Cycred;
    // An earlier comparison leaves the dataset open and indexed by root. It is closed, freed of
    // the index and created anew, so that rows of two sheets do not mix; Comparar sets the index
    // again.
    dados.close();
    dados.setIndexFieldNames(QString());
    dados.createDataSet();
    // The first row with a blank name ends the list, and anything below it is not read.
    for (; !planilha.text(linha, kColuna_Nome).trimmed().isEmpty(); ++linha) {
        const QString raiz = planilha.text(linha, kColuna_Raiz).trimmed();
        // A row with a root but no amount above zero is skipped, so a customer whose limit was
        // withdrawn in the sheet meets no row there and is compared as if absent. A row without a
        // root is kept whatever its amount.
        if (!(vx::strToDecimal(planilha.text(linha, kColuna_Montante)) > vx::Decimal()) && !raiz.isEmpty())
            continue;
        dados.append();
        dados.fieldByName(QStringLiteral("Razao_Social"))->setAsString(planilha.text(linha, kColuna_Nome));
        if (!raiz.isEmpty()) {
            // "01.234.567" is stored as 1234567. The leading zero is lost, but Comparar converts
            // the register's root to a number too, so both sides still agree.
            dados.fieldByName(QStringLiteral("Raiz_CNPJ_CPF"))->setValue(vx::Value(vx::strToInt(Sem(planilha.text(linha, kColuna_Raiz), {QStringLiteral(".")}))));
            dados.fieldByName(QStringLiteral("CNPJ_CPF"))
                ->setAsString(Sem(planilha.text(linha, kColuna_CNPJ), {QStringLiteral("."), QStringLiteral("-"), QStringLiteral("/")}));
            dados.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->setAsString(planilha.text(linha, kColuna_Montante));
        } else {
            // The zero root sorts ahead of the real ones, and the zeros for CNPJ and amount give
            // the later steps values they can show and convert.
            dados.fieldByName(QStringLiteral("Raiz_CNPJ_CPF"))->setValue(vx::Value(qint64(0)));
            dados.fieldByName(QStringLiteral("CNPJ_CPF"))->setAsString(QStringLiteral("00000000000000"));
            dados.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->setAsString(QStringLiteral("0"));
        }
        dados.post();
    }
    return true;
}

// Opens the customers with an insurer limit above zero in the companies of groups 1 and 10.
// Ordering by the CNPJ text also puts the roots in ascending order, because the root is its first
// eight characters; Comparar depends on that. Several customers may share one root, as branches of
// a company do.
void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Abrir_Terceiros_com_Limite_Seguradora()
{
    cdsPG_Terceiro_Limite_de_Credito.close();
    cdsPG_Terceiro_Limite_de_Credito.setCommandText(
        QStringLiteral("Select E.Nome_Fantasia_Empresa, T.Razao_Social, T.CNPJ_CPF, Substring(T.CNPJ_CPF, 1, 8) As Raiz_CNPJ_CPF,"
                       "  G.Descricao_Empresa_Grupo, T.Limite_de_Credito_Seguradora"
                       "  From PG_Terceiro T"
                       "  Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
                       "  Inner Join PG_Empresa_Grupo G On G.ID_Empresa_Grupo = E.ID_Empresa_Grupo"
                       "  Where T.Limite_de_Credito_Seguradora > 0  and E.ID_Empresa_Grupo In (1, 10)"
                       "  Order By T.CNPJ_CPF"));
    cdsPG_Terceiro_Limite_de_Credito.open();
}

// This check and the one for the customers only ever raise their flag. Comparar therefore lowers
// both before it starts, and must call the matching check after first() and after each next().
void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Verificar_Fim_Planilha()
{
    if (RxMDDados_Planilha_Cycred.eof())
        Fim_Planilha = true;
}

void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Verificar_Fim_Registros_BD()
{
    if (cdsPG_Terceiro_Limite_de_Credito.eof())
        Fim_Registros_BD = true;
}

// Walks two sorted lists side by side. On equal roots only the customer moves on, so that other
// customers with the same root meet the same sheet row. With sheet roots 10 and 20 and customers
// 10, 10 and 30, both customers 10 are checked against row 10; customer 30 then moves the sheet
// past 10, already seen, and past 20, which is recorded; with the sheet at its end, 30 is recorded
// as known only to the register.
void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Comparar()
{
    vx::ClientDataSet &terceiros = cdsPG_Terceiro_Limite_de_Credito;
    vx::ClientDataSet &planilha = RxMDDados_Planilha_Cycred;
    Abrir_Terceiros_com_Limite_Seguradora();
    terceiros.first();
    Fim_Registros_BD = false;
    // Checked straight after first(), so that a query without customers is known to be at its end
    // before the loop reads a field.
    Verificar_Fim_Registros_BD();
    planilha.setIndexFieldNames(QStringLiteral("Raiz_CNPJ_CPF"));
    planilha.first();
    Fim_Planilha = false;
    Verificar_Fim_Planilha();
    Chave_Anterior_Planilha = kChave_Inicial;
    Chave_Anterior_BD = kChave_Inicial;
    // Starts from an empty list, so differences of an earlier comparison are not shown again.
    RxMDDiferencas.close();
    RxMDDiferencas.createDataSet();
    const auto proximoTerceiro = [&] {
        terceiros.next();
        Verificar_Fim_Registros_BD();
    };
    const auto proximaLinha = [&] {
        planilha.next();
        Verificar_Fim_Planilha();
    };
    while (!(Fim_Planilha && Fim_Registros_BD)) {
        // Tested before the sheet's root is read, as there is no current row left. The loop
        // condition guarantees that a customer remains here, and each one left has no counterpart
        // in the sheet.
        if (Fim_Planilha) {
            Incluir_Diferenca_Somente_Cadastro();
            proximoTerceiro();
            continue;
        }
        const qint64 s = planilha.fieldByName(QStringLiteral("Raiz_CNPJ_CPF"))->asInteger();
        if (Fim_Registros_BD) {
            // When the last customer matched, the sheet is still on that row, because a match
            // moves only the customers. Its root then equals Chave_Anterior_BD, and the row is
            // passed over instead of being recorded as unknown to the register.
            if (s == Chave_Anterior_BD)
                Chave_Anterior_BD = kChave_Inicial;
            else
                Incluir_Diferenca_Somente_Planilha();
            proximaLinha();
            continue;
        }
        const qint64 c = vx::strToInt(terceiros.fieldByName(QStringLiteral("Raiz_CNPJ_CPF"))->asString().trimmed());
        if (c == s) {
            // The amounts are compared as decimals, since the sheet's side is stored as text and
            // could be written differently for the same value.
            if (terceiros.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->asDecimal()
                != vx::strToDecimal(planilha.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->asString()))
                Incluir_Diferenca_de_Limite();
            Chave_Anterior_Planilha = s;
            Chave_Anterior_BD = c;
            proximoTerceiro();
        } else if (c < s) {
            // The sheet is in ascending order, so a root smaller than its current one cannot turn
            // up further down. Only the customer advances.
            Incluir_Diferenca_Somente_Cadastro();
            Chave_Anterior_Planilha = s;
            Chave_Anterior_BD = c;
            proximoTerceiro();
        } else {
            if (s != Chave_Anterior_Planilha)
                Incluir_Diferenca_Somente_Planilha();
            Chave_Anterior_Planilha = s;
            proximaLinha();
        }
    }
    Exibir_Diferencas();
}

namespace {

// The values must come in the field order of RxMDDiferencas, and all of them are texts, including
// the two amounts.
void Incluir_Diferenca(vx::ClientDataSet &Diferencas, const QStringList &Valores)
{
    Diferencas.append();
    for (int i = 0; i < Valores.size(); ++i)
        Diferencas.field(i)->setAsString(Valores[i]);
    Diferencas.post();
}

// The current customer's row: its company, name, CNPJ and limit, and the amount granted given.
void Incluir_Diferenca_do_Cadastro(vx::ClientDataSet &Diferencas, const vx::ClientDataSet &Terceiro, const QString &Montante)
{
    // The limit is written as text with floatToStr and turned back into a number by
    // Exibir_Diferencas, so the two conversions must use the same notation.
    Incluir_Diferenca(Diferencas, {Terceiro.fieldByName(QStringLiteral("Nome_Fantasia_Empresa"))->asString(),
                                   Terceiro.fieldByName(QStringLiteral("Razao_Social"))->asString(),
                                   Terceiro.fieldByName(QStringLiteral("CNPJ_CPF"))->asString(),
                                   vx::floatToStr(Terceiro.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->asDecimal()), Montante});
}

} // namespace

void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Incluir_Diferenca_de_Limite()
{
    // Reads the current record of both datasets, so it has to run while they stand on the matching
    // pair, before either one moves.
    Incluir_Diferenca_do_Cadastro(RxMDDiferencas, cdsPG_Terceiro_Limite_de_Credito,
                                  RxMDDados_Planilha_Cycred.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->asString());
}

void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Incluir_Diferenca_Somente_Cadastro()
{
    // The sheet has no amount for this customer, so a zero takes its place; the column is
    // converted to a number later.
    Incluir_Diferenca_do_Cadastro(RxMDDiferencas, cdsPG_Terceiro_Limite_de_Credito, QStringLiteral("0"));
}

void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Incluir_Diferenca_Somente_Planilha()
{
    const vx::ClientDataSet &p = RxMDDados_Planilha_Cycred;
    // The loaded sheet rows carry no company, so the first column gets a fixed label, and the
    // register's limit is given as zero.
    Incluir_Diferenca(RxMDDiferencas, {QStringLiteral("Grupo Vandrelux/QTV"), p.fieldByName(QStringLiteral("Razao_Social"))->asString().trimmed(),
                                       p.fieldByName(QStringLiteral("CNPJ_CPF"))->asString(), QStringLiteral("0"),
                                       p.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"))->asString()});
}

void TfrmFI_DVN_Cycred_Ferramenta_Comparativa::Exibir_Diferencas()
{
    vx::StringGrid &grade = *sgDiferencas;
    grade.clearCells(false);
    grade.setColumnCount(5);
    // At least one row is kept below the heading: no differences give 2 rows, the second blank,
    // and seven give 8.
    grade.setRowCount(1 + std::max(1, RxMDDiferencas.recordCount()));
    grade.setRowTexts(0, {QStringLiteral("Empresa"), QStringLiteral("Cliente"), QStringLiteral("CNPJ/CPF"), QStringLiteral("Limite-Cadastro"),
                          QStringLiteral("Montante Concedido")});
    // Works on the current record of RxMDDiferencas, so it must be called inside the loop.
    // Converting the stored text first gives both amount columns two decimals, whatever the
    // notation in the sheet.
    const auto valor = [this](const char *nome) {
        return vx::formatFloat(QStringLiteral("###,##0.00"), vx::strToDecimal(RxMDDiferencas.fieldByName(QString::fromLatin1(nome))->asString()));
    };
    // Row 0 holds the headings, so the differences start at row 1, in the order in which the
    // comparison found them.
    int linha = 1;
    for (RxMDDiferencas.first(); !RxMDDiferencas.eof(); RxMDDiferencas.next(), ++linha)
        grade.setRowTexts(linha, {RxMDDiferencas.fieldByName(QStringLiteral("Nome_Fantasia_Empresa"))->asString(),
                                  RxMDDiferencas.fieldByName(QStringLiteral("Razao_Social"))->asString(),
                                  RxMDDiferencas.fieldByName(QStringLiteral("CNPJ_CPF"))->asString(), valor("Limite_de_Credito_Seguradora"),
                                  valor("Montante_Concedido")});
}

void registerWindows_UfrmFI_DVN_Cycred_Ferramenta_Comparativa()
{
    // The text is the key under which the window is registered, and it stays as it is if the class
    // is renamed.
    vx::registerWindow<TfrmFI_DVN_Cycred_Ferramenta_Comparativa>(QStringLiteral("TfrmFI_DVN_Cycred_Ferramenta_Comparativa"));
}
