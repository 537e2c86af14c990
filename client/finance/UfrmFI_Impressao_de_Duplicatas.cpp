/*
 * Prints the duplicates of a title number, for one installment or all of them, on a laser or a
 * dot-matrix printer. The print button checks the input, opens the titles of the current company
 * with their addresses in cdsFI_Titulo and asks for confirmation. Both print routes then work on
 * that open dataset, so neither may run before the query. The dot-matrix route sends positioned
 * text to a port named in an ini file, while the laser route passes the dataset and the chosen
 * options to a report.
 */
#include "client/finance/UfrmFI_Impressao_de_Duplicatas.h"

#include "client/finance/UrptFI_Impressao_de_Duplicatas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/files/IniFile.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/printing/Impressao_Texto.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace {

const QString kDupM_Formato = QStringLiteral("#,###,###,##0.00");
// ESC "!" 1: the ESC/P master select, elite pitch (12 characters per inch).
const QString kDupM_Configuracao = QStringLiteral("\x1b!\x01");

// A failure of the raw print, shown after the common message.
struct DupFalha : std::runtime_error {
    // The text is stored as UTF-8, so what() keeps the accented letters.
    explicit DupFalha(const QString &texto) : std::runtime_error(texto.toStdString()) {}
};

} // namespace

TfrmFI_Impressao_de_Duplicatas::TfrmFI_Impressao_de_Duplicatas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Impressao_de_Duplicatas"));
    setWindowTitle(QStringLiteral("Impressão de Duplicatas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    vx::FormBuilder form(this);
    auto numero = form.row();
    edtDuplicata = numero.field<QLineEdit>(QStringLiteral("Duplicata"), QStringLiteral("edtDuplicata"));
    // The limits of 8 and 2 characters equal the widths to which the exit handlers pad these two
    // fields.
    edtDuplicata->setMaxLength(8);
    edtParcela = numero.field<QLineEdit>(QStringLiteral("Parcela"), QStringLiteral("edtParcela"));
    edtParcela->setMaxLength(2);
    cbTodas_as_Parcelas = numero.add(QStringLiteral("cbTodas_as_Parcelas"), new QCheckBox(QStringLiteral("Todas as Parcelas")));
    numero.stretch();
    // Padding takes place when the focus leaves a field, so the print button reads the edits as
    // they stand then.
    vx::onExit(edtDuplicata, [this] { edtDuplicataExit(); });
    vx::onExit(edtParcela, [this] { edtParcelaExit(); });

    auto tipo = form.group(QStringLiteral("gbTipo_Impressora"), QStringLiteral("Selecione o Tipo de Impressora"));
    auto botoes = tipo.row();
    rbImpressora_Laser = botoes.add(QStringLiteral("rbImpressora_Laser"), new QRadioButton(QStringLiteral("Laser")));
    rbImpressora_Matricial = botoes.add(QStringLiteral("rbImpressora_Matricial"), new QRadioButton(QStringLiteral("Matricial")));
    botoes.stretch();
    rbImpressora_Laser->setChecked(true);

    // The group gets a null source and an empty field name: it serves as a plain choice, read
    // through itemIndex().
    rgData_Emissao_Duplicata = form.add(QStringLiteral("rgData_Emissao_Duplicata"),
                                        new vx::DBRadioGroup(QStringLiteral("rgData_Emissao_Duplicata"),
                                                             QStringLiteral("Data de Emissão da Duplicata"), nullptr, QString()));
    // The order matters, because the index itself goes to the report: 0 is the document's date, 1
    // the current date.
    rgData_Emissao_Duplicata->setItems({QStringLiteral("Utilizar a Data do Documento"), QStringLiteral("Utilizar a Data Atual")});
    // Starts with no option selected, so the user has to choose; btnImprimirClick refuses a
    // negative index.
    rgData_Emissao_Duplicata->setItemIndex(-1);
    cbImprimir_Duplicatas_como_sendo_Matriz = form.add(QStringLiteral("cbImprimir_Duplicatas_como_sendo_Matriz"),
                                                       new QCheckBox(QStringLiteral("Imprimir Duplicata como sendo Matriz")));
    auto acoes = form.row();
    acoes.stretch();
    btnImprimir = acoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

// Pads the number with zeros to 8 digits, so 123 becomes 00000123. The query compares the edit's
// text with FI_Numero_Titulo as text, where 123 and 00000123 are different values. A blank field
// is left blank for the print button to report.
void TfrmFI_Impressao_de_Duplicatas::edtDuplicataExit()
{
    if (!edtDuplicata->text().trimmed().isEmpty())
        edtDuplicata->setText(Formatar_Valor_Zeros_Esquerda(vx::Decimal(vx::strToInt(edtDuplicata->text().trimmed())), 8, 0));
}

// Works as for the number, but with 2 digits: 3 becomes 03, which is the text compared with
// FI_Parcela_Titulo.
void TfrmFI_Impressao_de_Duplicatas::edtParcelaExit()
{
    if (!edtParcela->text().trimmed().isEmpty())
        edtParcela->setText(Formatar_Valor_Zeros_Esquerda(vx::Decimal(vx::strToInt(edtParcela->text().trimmed())), 2, 0));
}

// Validates, queries, confirms and prints, in that order. Leaving at any check, on an empty result
// or on a refused confirmation keeps the window open with its input.
void TfrmFI_Impressao_de_Duplicatas::btnImprimirClick()
{
    if (edtDuplicata->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Necessário informar o número da duplicata"));
        edtDuplicata->setFocus();
        return;
    }
    // A blank installment is accepted only when all installments are requested; the installment
    // filter further down relies on this.
    if (!cbTodas_as_Parcelas->isChecked() && edtParcela->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Necessário informar o numero da parcela ou selecionar todas as parcelas"));
        return;
    }
    if (rgData_Emissao_Duplicata->itemIndex() < 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Tipo de Data de Emissão da Duplicata"));
        return;
    }
    // Read again at each print and kept in the member, from which Imprimir_Laser passes it to the
    // report.
    Permite_Impressao_de_Duplicata_Liquidada = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_Duplicata_Liquidada, false);

    // The billing address: the drawee's own collection row where it has one, each column
    // falling back to the billing party's address.
    const auto cobranca = [](const char *coluna, const char *reserva) {
        // Null and an empty string both count as missing, and each column decides for itself: a
        // collection row with a street but no CEP gives its own street and the billing party's
        // CEP. The one argument fills both places of %1.
        return QStringLiteral("Case When IsNull(C.%1, '') = '' Then TC.%2 Else C.%1 End").arg(QLatin1String(coluna), QLatin1String(reserva));
    };
    // The drawee is an inner join, so a title without one is not returned; the other tables are
    // left joins, so a missing address row leaves its columns null and keeps the title. The
    // collection number falls back on null alone, and the municipality goes by whether a
    // collection row exists, not by its content.
    QString sql =
        QStringLiteral("Select A.ID_Empresa, A.ID_Terceiro, A.ID_Terceiro_Cobranca, A.FI_Numero_Titulo, A.FI_Parcela_Titulo, A.ID_Status_Titulo,"
                       " A.Titulo_Valor, A.Titulo_Saldo, A.Data_Emissao, A.Data_Vencimento, A.Observacao_Titulo, A.Numero_Bancario,"
                       " T.Razao_Social as Razao_Social_Terceiro, T.CNPJ_CPF, T.Inscricao_Estadual, T.Endereco, T.Numero, T.Bairro, T.CEP,"
                       " M.Nome_Municipio, UF.Sigla_Estado, TC.Razao_Social as Razao_Social_Terceiro_Cobranca,"
                       " UFC.Sigla_Estado as Sigla_Estado_Cobranca, %1 as Endereco_Cobranca,"
                       " IsNull(C.Numero_Cobranca, TC.Numero) as Numero_Cobranca, %2 as Bairro_Cobranca, %3 as Cep_Cobranca,"
                       " Case When C.ID_Terceiro Is Null Then MTC.Nome_Municipio Else MC.Nome_Municipio End as Nome_Municipio_Cobranca"
                       "  From FI_Titulo A Inner Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                       "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
                       "  Left Join PG_Estado UF On UF.ID_Pais = T.ID_Pais and UF.Codigo_Estado = T.Codigo_Estado"
                       "  Left Join PG_Terceiro TC On TC.ID_Terceiro = A.ID_Terceiro_Cobranca"
                       "  Left Join PG_Estado UFC On UFC.ID_Pais = TC.ID_Pais and UFC.Codigo_Estado = TC.Codigo_Estado"
                       "  Left Join PG_Municipio MTC On MTC.ID_Pais = TC.ID_Pais and MTC.Codigo_Estado = TC.Codigo_Estado"
                       " and MTC.ID_Municipio = TC.ID_Municipio"
                       "  Left Join PG_Terceiro_Cobranca C On C.ID_Terceiro = A.ID_Terceiro"
                       "  Left Join PG_Municipio MC On MC.ID_Pais = C.ID_Pais_Cobranca and MC.Codigo_Estado = C.Codigo_Estado_Cobranca"
                       " and MC.ID_Municipio = C.ID_Municipio_Cobranca"
                       "  Where A.ID_Empresa = %4    and A.ID_Especie_Titulo In (1, 3)    and A.ID_Status_Titulo In (1, 3)"
                       "    and A.FI_Numero_Titulo = %5")
            .arg(cobranca("Endereco_Cobranca", "Endereco"), cobranca("Bairro_Cobranca", "Bairro"), cobranca("CEP_Cobranca", "CEP"),
                 vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(edtDuplicata->text().trimmed()));
    // Without this filter the dataset holds every installment that fits the conditions above, and
    // each record is one duplicate to print.
    if (!cbTodas_as_Parcelas->isChecked())
        sql += QStringLiteral("    and A.FI_Parcela_Titulo = ") + vx::sqlText(edtParcela->text().trimmed());
    // The dataset may still be open from an earlier press whose confirmation was refused, so it is
    // closed before the new statement is opened.
    cdsFI_Titulo.close();
    Abrir_Tabela(cdsFI_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), sql);
    if (cdsFI_Titulo.isEmpty()) {
        vx::information(QStringLiteral("Duplicata não encontrada, Verifique o Número Digitado ou o Status do Título"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Tem Certeza que você deseja imprimir essa(s) duplicata(s)???\rA impressora está posicionada ???")))
        return;
    if (rbImpressora_Matricial->isChecked())
        Imprimir_Matricial();
    else
        Imprimir_Laser();
    // Imprimir_Matricial shows its own error message instead of passing the exception on, so this
    // line is reached after a reported failure too.
    accept();
}

// Reads the port name from the workstation's ini file at each dot-matrix print, so a change there
// counts without restarting. A missing file raises DupFalha with the full path, which
// Imprimir_Matricial catches and shows.
void TfrmFI_Impressao_de_Duplicatas::Carregar_Porta_da_Impressora()
{
    const QString caminho = vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini"));
    if (!QFileInfo(caminho).isFile())
        throw DupFalha(QStringLiteral("O arquivo \"%1\" não existe !!!").arg(caminho));
    Porta_da_Impressora = vx::IniFile(caminho).value(QStringLiteral("IMPRESSORA_DUPLICATA"), QStringLiteral("IMPR_DE_REDE_IMPRESSAO_DUPLICATA"));
}

// Opens the port once, prints every record of the dataset through it and closes it at the end. The
// port is declared outside the try block because the handler needs it as well, to close it after a
// failure.
void TfrmFI_Impressao_de_Duplicatas::Imprimir_Matricial()
{
    vx::PrinterPort porta;
    try {
        // Stands inside the try block so that a missing ini file is reported with the same message
        // as a printing failure.
        Carregar_Porta_da_Impressora();
        Abrir_Porta_Impressora(porta, Porta_da_Impressora, kDupM_Configuracao);
        for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next()) {
            Imprimir_Duplicata_Matricial(porta);
            // No form feed: the form is 36 lines, the next one starts where this reaches line 43.
            for (int linha = 26; linha <= 43; ++linha)
                Imprimir_na_Posicao(porta, QString(), linha, 0);
        }
        // Closing is part of the guarded steps, so an exception raised here is reported as well.
        Fechar_Porta_Impressora(porta);
    } catch (const std::exception &e) {
        vx::error(QStringLiteral("Erro na Impressão da Duplicata!!!\r") + Fechar_Porta_apos_Falha(porta, e));
    }
}

// Prints the current record at fixed positions, given as line and then column. The calls go down
// the form and from left to right within a line, because the paper moves forward; keep that order
// when adding a field. The one repeated position is the deliberate overstrike.
void TfrmFI_Impressao_de_Duplicatas::Imprimir_Duplicata_Matricial(vx::PrinterPort &Arquivo)
{
    const auto texto = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asString(); };
    const auto valor = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    // A null date gives an empty text, so its place on the form stays blank.
    const auto data = [this](const char *campo) {
        const vx::Field *f = cdsFI_Titulo.fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? QString() : f->asDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    // A liquidated duplicate carries its value, not its zero balance, as on the report.
    const vx::Decimal valorDuplicata = Valor_da_Duplicata(int(cdsFI_Titulo.fieldByName(QStringLiteral("ID_Status_Titulo"))->asInteger()),
                                                          valor("Titulo_Valor"), valor("Titulo_Saldo"));
    VExt = Valor_por_Extenso_Duplicata(valorDuplicata);
    Imprimir_na_Posicao(Arquivo, data("Data_Emissao"), 7, 55);
    // The title's full value stands at column 0 and the duplicate's own amount at column 32; they
    // come from different sources and can differ.
    Imprimir_na_Posicao(Arquivo, vx::formatFloat(kDupM_Formato, valor("Titulo_Valor")), 11, 0);
    Imprimir_na_Posicao(Arquivo, Completar_Zeros_Esquerda(texto("FI_Numero_Titulo").trimmed(), 8), 11, 11);
    Imprimir_na_Posicao(Arquivo, vx::formatFloat(kDupM_Formato, valorDuplicata), 11, 32);
    // The conversion to a number drops the leading zero, so installment 03 prints as 3; a text
    // that is not a number prints as 0.
    Imprimir_na_Posicao(Arquivo, QString::number(vx::strToIntDef(texto("FI_Parcela_Titulo").trimmed(), 0)), 11, 51);
    Imprimir_na_Posicao(Arquivo, data("Data_Vencimento"), 11, 56);
    Imprimir_na_Posicao(Arquivo, texto("Observacao_Titulo"), 15, 40);
    Imprimir_na_Posicao(Arquivo, texto("Razao_Social_Terceiro"), 17, 17);
    Imprimir_na_Posicao(Arquivo, texto("Endereco") + QStringLiteral(" ,") + texto("Numero"), 18, 17);
    Imprimir_na_Posicao(Arquivo, texto("Bairro"), 18, 57);
    Imprimir_na_Posicao(Arquivo, texto("Nome_Municipio"), 19, 17);
    Imprimir_na_Posicao(Arquivo, texto("Sigla_Estado"), 19, 62);
    Imprimir_na_Posicao(Arquivo, texto("CEP"), 19, 67);
    if (texto("ID_Terceiro") == texto("ID_Terceiro_Cobranca")) {
        Imprimir_na_Posicao(Arquivo, texto("Cep_Cobranca") + QStringLiteral(" / ") + texto("Bairro_Cobranca") + QLatin1Char(' ') + texto("Sigla_Estado_Cobranca"),
                            20, 17);
    } else {
        Imprimir_na_Posicao(Arquivo, texto("Razao_Social_Terceiro_Cobranca"), 20, 17);
        Imprimir_na_Posicao(Arquivo, texto("Endereco_Cobranca") + QStringLiteral(" ,") + texto("Numero_Cobranca"), 21, 17);
        Imprimir_na_Posicao(Arquivo, texto("Bairro_Cobranca"), 21, 57);
        Imprimir_na_Posicao(Arquivo, texto("Nome_Municipio_Cobranca"), 22, 17);
        Imprimir_na_Posicao(Arquivo, texto("Sigla_Estado_Cobranca"), 22, 60);
    }
    // Overstruck: printed twice at the same place.
    const QString cnpj = Formatar_CNPJ_CPF(texto("CNPJ_CPF").trimmed());
    Imprimir_na_Posicao(Arquivo, cnpj, 23, 17);
    Imprimir_na_Posicao(Arquivo, cnpj, 23, 17);
    Imprimir_na_Posicao(Arquivo, texto("Inscricao_Estadual"), 23, 65);
    Imprimir_na_Posicao(Arquivo, VExt.value(0), 25, 15);
    Imprimir_na_Posicao(Arquivo, VExt.value(1), 26, 15);
}

// Hands the open dataset to the report and sets the three options before Visualizar, which runs
// with the values it finds then. The report is a local object and ends with this method, while the
// dataset belongs to the window.
void TfrmFI_Impressao_de_Duplicatas::Imprimir_Laser()
{
    TrptFI_Impressao_de_Duplicatas rpt(cdsFI_Titulo);
    rpt.Tipo_Data_Emissao_Duplicata = rgData_Emissao_Duplicata->itemIndex();
    rpt.Imprimir_Duplicatas_Como_Sendo_Matriz = cbImprimir_Duplicatas_como_sendo_Matriz->isChecked();
    rpt.Permite_a_Impressao_de_Duplicatas = Permite_Impressao_de_Duplicata_Liquidada;
    rpt.Visualizar(this);
}

void registerWindows_UfrmFI_Impressao_de_Duplicatas()
{
    vx::registerWindow<TfrmFI_Impressao_de_Duplicatas>(QStringLiteral("TfrmFI_Impressao_de_Duplicatas"));
}
