/*
 * Writes a fixed-width text file of R13 lines, one for each incoming document of the current
 * company that has an IPI value and an entry date in the chosen period. The button checks the file
 * name and the dates, runs the select from Sentenca_R13 and joins the columns in the order and
 * widths of Colunas_R13. The select does the formatting, so its aliases and lengths must stay in
 * step with that list. The dialog is accepted after the file is committed; a failed check or an
 * empty result leaves it open.
 */
#include "client/accounting/UfrmCT_Perd_Comp.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCT_Perd_Comp::TfrmCT_Perd_Comp(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Perd_Comp"));
    setWindowTitle(QStringLiteral("Pedido Eletrônico de Restituição ou Ressarcimento e da Declaração de Compensação "));
    // The command text is left out here because it depends on the dates and is set anew at each
    // run.
    cdsLF_Mercadoria.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"));

    vx::FormBuilder form(this);
    {
        auto g = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a Ser Gerado"));
        fneArquivo_a_Ser_Gerado = g.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a Ser Gerado"));
        fneArquivo_a_Ser_Gerado->setSaveFile(QStringLiteral("Arquivo PERD/COMP"), QStringLiteral("Txt"), QStringLiteral("Arquivo txt|*.txt"));
        fneArquivo_a_Ser_Gerado->setToolTip(QStringLiteral("Arquivo PERD/COMP a ser gerado"));
        fneArquivo_a_Ser_Gerado->browseButton()->setToolTip(QStringLiteral("Arquivo PERD/COMP a ser gerado"));
        fneArquivo_a_Ser_Gerado->lineEdit()->setMinimumWidth(fneArquivo_a_Ser_Gerado->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
    }
    {
        auto linha = form.group(QStringLiteral("gbData_de_Entrada_ou_Saida"), QStringLiteral("Data de Entrada ou Saída")).row();
        edtData_Inicial = linha.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
        edtData_Final = linha.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
        linha.stretch();
    }
    auto botoes = form.row();
    botoes.stretch();
    btnGerar_PERD_COMP = botoes.button(QStringLiteral("btnGerar_PERD_COMP"), QStringLiteral("&Gerar"), [this] {
        vx::guarded([this] { btnGerar_PERD_COMPClick(); });
    });
    btnGerar_PERD_COMP->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    btnGerar_PERD_COMP->setToolTip(QStringLiteral("Gerar o arquivo PERD/COMP"));
}

// The order is the order in the line, and the names must equal the aliases of Sentenca_R13, as the
// values are fetched by them. The widths add up to 133 characters.
const std::vector<TfrmCT_Perd_Comp::Coluna_R13> &TfrmCT_Perd_Comp::Colunas_R13()
{
    static const std::vector<Coluna_R13> colunas = {
        {"Tipo", 3},           {"CNPJ_Declarante", 14},    {"CNPJ_Sucedida", 14}, {"CNPJ_Estab_Detent_Credito", 14},
        {"CNPJ_Emitente", 14}, {"Numero_Nota_Fiscal", 9},  {"Serie_Nota_Fiscal", 3}, {"Data_de_Emissao", 8},
        {"Data_de_Entrada_ou_Saida", 8}, {"CFOP", 4},      {"Valor_Total_NF", 14}, {"Valor_do_IPI_Destacado", 14},
        {"Valor_do_IPI_Creditado", 14},
    };
    return colunas;
}

// The declarant is the head office of the invoice company's group with the same CNPJ root
// ("0001" establishment). The issuer's CNPJ or CPF fills its 14 characters, a CPF zero-padded on
// the left as the other CNPJ columns. The series is right-aligned in three characters.
QString TfrmCT_Perd_Comp::Sentenca_R13() const
{
    // Numbers are padded by prefixing zeros and keeping the right end: invoice 1234 becomes
    // 000001234, and an amount cast as 1234.56 loses its point and becomes 00000000123456. Style
    // 103 gives dd/mm/yyyy, so 31/01/2024 is written 31012024. The joins are inner, so a document
    // whose company has no matching head office row yields no line. The final date carries
    // 23:59:59 to take in documents entered during the last day. Both IPI columns come from
    // IPI_Valor.
    return QStringLiteral(
               "Select 'R13' as Tipo, D.CNPJ_Empresa as CNPJ_Declarante, '              ' as CNPJ_Sucedida,"
               " B.CNPJ_Empresa as CNPJ_Estab_Detent_Credito,"
               " Right('00000000000000' + LTrim(RTrim(IsNull(C.CNPJ_CPF, ''))), 14) as CNPJ_Emitente,"
               " Right('00000000' + Cast(A.NF_Numero as varchar(9)), 9) as Numero_Nota_Fiscal,"
               " Right('   ' + RTrim(IsNull(A.NF_Serie, '')), 3) as Serie_Nota_Fiscal,"
               " Replace(Convert(varchar(10), A.Data_de_Emissao, 103), '/', '') as Data_de_Emissao,"
               " Replace(Convert(varchar(10), A.Data_de_Entrada_ou_Saida, 103), '/', '') as Data_de_Entrada_ou_Saida,"
               " Replace(A.CFOP_NF, '.', '') as CFOP,"
               " Right('0000000000000' + Replace(Cast(A.Valor_Total_NF as varchar(20)), '.', ''), 14) as Valor_Total_NF,"
               " Right('0000000000000' + Replace(Cast(A.IPI_Valor as varchar(20)), '.', ''), 14) as Valor_do_IPI_Destacado,"
               " Right('0000000000000' + Replace(Cast(A.IPI_Valor as varchar(20)), '.', ''), 14) as Valor_do_IPI_Creditado"
               "  From LF_Mercadoria A, PG_Empresa B, PG_Terceiro C, PG_Empresa D"
               "  Where B.ID_Empresa = A.ID_Empresa    and C.ID_Terceiro = A.ID_Terceiro"
               "    and D.ID_Empresa_Grupo = B.ID_Empresa_Grupo    and Left(D.CNPJ_Empresa, 12) = Left(B.CNPJ_Empresa, 8) + '0001'"
               "    and A.ID_Empresa = %1    and A.Data_de_Entrada_ou_Saida >= %2    and A.Data_de_Entrada_ou_Saida <= %3"
               "    and A.Tipo_de_Documento = 'E'    and A.IPI_Valor > 0"
               "  Order By A.Data_de_Entrada_ou_Saida, A.NF_Numero, A.ID_Terceiro")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(vx::formatDateTime(QStringLiteral("yyyymmdd"), edtData_Inicial->date())),
             vx::sqlText(vx::formatDateTime(QStringLiteral("yyyymmdd"), edtData_Final->date()) + QStringLiteral(" 23:59:59")));
}

void TfrmCT_Perd_Comp::btnGerar_PERD_COMPClick()
{
    const QString arquivo = fneArquivo_a_Ser_Gerado->text().trimmed();
    if (arquivo.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o nome do arquivo PERD/COMP a ser gerado"));
        return;
    }
    // The order of the dates is not compared: an initial date after the final one selects nothing
    // and ends in the "Não existem registros" message.
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o período para geração do arquivo"));
        return;
    }
    // The dataset can still be open if an exception ended an earlier run inside the writing loop.
    cdsLF_Mercadoria.close();
    cdsLF_Mercadoria.setCommandText(Sentenca_R13());
    cdsLF_Mercadoria.open();
    // Tested before the output object exists, so an empty period does not touch an earlier file.
    if (cdsLF_Mercadoria.isEmpty()) {
        cdsLF_Mercadoria.close();
        vx::information(QStringLiteral("Não existem registros para a geração do Arquivo PERD/COMP."));
        return;
    }
    {
        // The block ends the lives of the waiting message and the output before accept() closes
        // the dialog, and does so on an exception too.
        Mensagem_Aguarde aguarde;
        // The file takes the place of an earlier one only once every line is written.
        vx::TextFileOutput saida(arquivo);
        for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
            QString linha;
            // rightJustified pads a short value with spaces on the left but does not cut a long
            // one, which would shift the columns after it. The select therefore has to deliver
            // values no longer than Largura.
            for (const Coluna_R13 &c : Colunas_R13())
                linha += cdsLF_Mercadoria.fieldByName(QLatin1String(c.Nome))->asString().rightJustified(c.Largura, QLatin1Char(' '));
            saida.writeLine(linha);
        }
        saida.commit();
        cdsLF_Mercadoria.close();
    }
    accept();
}

void registerWindows_UfrmCT_Perd_Comp()
{
    vx::registerWindow<TfrmCT_Perd_Comp>(QStringLiteral("TfrmCT_Perd_Comp"));
}
