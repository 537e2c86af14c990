/*
 * Splits one title into several instalments. FormShow loads the title's row, "Calcular" fills an
 * in-memory grid with even shares, the user corrects values and types due dates, and "Confirmar"
 * checks the grid and sends it to the server. The first grid row becomes the existing title,
 * altered to its new value; each later row is included as a new title. The command builders read
 * the grid's current row, so the confirming loop has to place the cursor before each call.
 * Vetor_Titulo, the title's row as text, supplies the data that all instalments share.
 */
#include "client/finance/UfrmFI_Reparcelamento_de_Titulo.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace {

// Enviar puts this in front of every command.
const QString kRep_Declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r");
// Shared by the value column, the title's value, the running sum and the difference message, so
// that all amounts look alike.
const QString kRep_Formato = QStringLiteral("#,###,##0.00");

// The columns of the title's row, in the order the window reads them.
enum Coluna_Titulo {
    // These positions index Vetor_Titulo and have to match the select in FormShow column by
    // column: cTitulo_Valor is 14, the fifteenth column there. A column added or moved in one
    // place has to be added or moved in the other.
    cID_Titulo, cID_Empresa, cID_Especie_Titulo, cID_Empresa_Conta, cID_Conta, cID_Terceiro, cID_Terceiro_Cobranca, cSerie_Documento,
    cNumero_Documento, cData_Emissao, cData_Vencimento, cObservacao_Titulo, cNumero_Bancario, cID_Troca, cTitulo_Valor, cTitulo_Saldo,
    cJuros_Valor, cMulta_Valor, cJuros_Saldo, cMulta_Saldo, cAbatimento_Valor, cFI_Numero_Titulo, cFI_Parcela_Titulo, cRazao_Social,
    // Stays last, so that its value is the number of columns, 24; FormShow uses it to recognise an
    // incomplete reply.
    kColunas
};

} // namespace

TfrmFI_Reparcelamento_de_Titulo::TfrmFI_Reparcelamento_de_Titulo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Reparcelamento_de_Titulo"));
    setWindowTitle(QStringLiteral("Reparcelamento de Título"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(620, 420);
    using FT = vx::FieldType;
    vx::declareFields(RxMDReparcelamento_de_Titulos, {{"FI_Numero_Titulo", "Título", FT::String, 8},
                                                      {"FI_Parcela_Titulo", "Parcela", FT::String, 2},
                                                      {"Titulo_Valor_Reparcelado", "Valor", FT::BCD, 18},
                                                      {"Data_Vencimento_Parcela", "Vencimento", FT::Date}});
    RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("FI_Parcela_Titulo"))->setEditMask(QStringLiteral("#9;0; "));
    RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Titulo_Valor_Reparcelado"))->setDisplayFormat(kRep_Formato);
    vx::Field *vencimento = RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Data_Vencimento_Parcela"));
    vencimento->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    vencimento->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    // Gives a row the user inserts by hand its title number, cut to the 8 characters of the field.
    // It also runs for the rows appended by the calculation, which then write the number over it.
    RxMDReparcelamento_de_Titulos.afterInsert = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("FI_Numero_Titulo"))->setAsString(edtNumero_Titulo->text().left(8));
    };
    // Three events keep the sum on screen current: a changed value before its row is posted, a
    // posted row and a deleted row. Soma_das_Parcelas reads without moving the cursor, so it can
    // run in the middle of an edit.
    RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Titulo_Valor_Reparcelado"))->onChange = [this](vx::Field &) { Somar_Parcelas(); };
    RxMDReparcelamento_de_Titulos.afterPost = [this](vx::ClientDataSet &) { Somar_Parcelas(); };
    RxMDReparcelamento_de_Titulos.afterDelete = [this](vx::ClientDataSet &) { Somar_Parcelas(); };
    RxMDReparcelamento_de_Titulos.createDataSet();
    dsReparcelamento_de_Titulos.setDataSet(&RxMDReparcelamento_de_Titulos);

    vx::FormBuilder form(this);
    auto titulo = form.row();
    edtNumero_Titulo = titulo.field<QLineEdit>(QStringLiteral("Título"), QStringLiteral("edtNumero_Titulo"));
    edtValor_Titulo_a_Reparcelar = titulo.field<QLineEdit>(QStringLiteral("Valor do Título"), QStringLiteral("edtValor_Titulo_a_Reparcelar"));
    titulo.stretch();
    edtTerceiro = form.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    // These three boxes only show the title; nothing in them is meant to be typed.
    for (QLineEdit *e : {edtNumero_Titulo, edtValor_Titulo_a_Reparcelar, edtTerceiro})
        e->setEnabled(false);
    auto parcelas = form.row();
    edtNumero_de_Parcelas = parcelas.field<QLineEdit>(QStringLiteral("Quantidade de Parcelas"), QStringLiteral("edtNumero_de_Parcelas"));
    // Up to three digits, the empty text included, so the button's handler still has to deal with
    // an empty box, 0 and 1.
    edtNumero_de_Parcelas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edtNumero_de_Parcelas));
    btnNumero_de_Parcelas = parcelas.button(QStringLiteral("btnNumero_de_Parcelas"), QStringLiteral("Calcular"), [this] { btnNumero_de_ParcelasClick(); });
    parcelas.stretch();
    dbgReparcelamento = form.add(QStringLiteral("dbgReparcelamento"), new vx::DBGrid(&dsReparcelamento_de_Titulos), QStringLiteral("Parcelas"));
    Colunas_Geradas_Somente_Leitura(false);
    auto soma = form.row();
    soma.stretch();
    soma.label(QStringLiteral("lblSoma"), QStringLiteral("Somatória das Parcelas:"));
    lblSomatoria_das_Parcelas = soma.add(QStringLiteral("lblSomatoria_das_Parcelas"), new QLabel(QStringLiteral("0,00")), QStringLiteral("Somatória"));
    auto acoes = form.row();
    acoes.stretch();
    btnConfirmar_Reparcelamento =
        acoes.button(QStringLiteral("btnConfirmar_Reparcelamento"), QStringLiteral("Confirmar"), [this] { btnConfirmar_ReparcelamentoClick(); });
    // Stays disabled until a calculation has filled the grid.
    btnConfirmar_Reparcelamento->setEnabled(false);
    btnCancelar_Reparcelamento = acoes.button(QStringLiteral("btnCancelar_Reparcelamento"), QStringLiteral("Cancelar"), [this] { reject(); });
}

void TfrmFI_Reparcelamento_de_Titulo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Loading only on the others keeps the title from being read again over work in
    // progress.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmFI_Reparcelamento_de_Titulo::FormShow()
{
    // The window that opens this one passes the title as a property, which has to be in place
    // before the select below uses it.
    vx::takeProperty(this, "ID_Titulo", ID_Titulo);
    Vetor_Titulo = Select_Generico_Linha_SFI(
        QStringLiteral("Select A.ID_Titulo, A.ID_Empresa, A.ID_Especie_Titulo, A.ID_Empresa_Conta, A.ID_Conta, A.ID_Terceiro,"
                       " A.ID_Terceiro_Cobranca, A.Serie_Documento, A.Numero_Documento, A.Data_Emissao, A.Data_Vencimento,"
                       " A.Observacao_Titulo, A.Numero_Bancario, IsNull(A.ID_Troca, 0), A.Titulo_Valor, A.Titulo_Saldo, A.Juros_Valor,"
                       " A.Multa_Valor, A.Juros_Saldo, A.Multa_Saldo, A.Abatimento_Valor, A.FI_Numero_Titulo, A.FI_Parcela_Titulo,"
                       " B.Razao_Social  From FI_Titulo A, PG_Terceiro B  Where A.ID_Terceiro = B.ID_Terceiro    and A.ID_Titulo = ")
        + vx::sqlNumber(ID_Titulo));
    // A reply with fewer columns than expected means the title was not read. The vector is
    // replaced by one of full size, so later reads by position still find an entry, and the boxes
    // stay blank.
    if (Vetor_Titulo.size() < kColunas) {
        Vetor_Titulo = Vetor_Dinamico_Padrao(kColunas);
        return;
    }
    edtNumero_Titulo->setText(Coluna(cFI_Numero_Titulo) + QLatin1Char('/') + Coluna(cFI_Parcela_Titulo));
    // Rounded to cents because the confirmation compares it for equality with a sum also rounded
    // to cents. Text that is not a number counts as zero.
    Valor_Titulo = vx::replyDecimal(Coluna(cTitulo_Valor)).value_or(vx::Decimal()).round(2);
    edtValor_Titulo_a_Reparcelar->setText(Completar_Espacos_Esquerda(vx::formatFloat(kRep_Formato, Valor_Titulo), 30));
    edtValor_Titulo_a_Reparcelar->setAlignment(Qt::AlignRight);
    edtTerceiro->setText(Coluna(cRazao_Social));
    edtNumero_de_Parcelas->setFocus();
    edtNumero_de_Parcelas->selectAll();
}

QString TfrmFI_Reparcelamento_de_Titulo::Coluna(int i) const
{
    // value() gives an empty text for a position outside the vector instead of failing.
    return Vetor_Titulo.value(i).trimmed();
}

int TfrmFI_Reparcelamento_de_Titulo::Retornar_Ultima_Parcela() const
{
    // The highest instalment among the active titles with the same number, species and third
    // party. The four texts go in through one arg call, so a % inside the title number is not
    // taken for another placeholder. An empty reply becomes 0.
    return Select_Generico_Valor_SFI(QStringLiteral("Select Max(FI_Parcela_Titulo)  From FI_Titulo  Where FI_Numero_Titulo = %1"
                                                    "    and ID_Status_Titulo = %2    and ID_Especie_Titulo = %3    and ID_Terceiro = %4")
                                         .arg(vx::sqlText(Coluna(cFI_Numero_Titulo)), vx::sqlNumber(vx::domain::Status_Titulo::Ativo),
                                              vx::sqlNumber(Coluna(cID_Especie_Titulo).toLongLong()),
                                              vx::sqlNumber(Coluna(cID_Terceiro).toLongLong())))
        .trimmed()
        .toInt();
}

void TfrmFI_Reparcelamento_de_Titulo::Colunas_Geradas_Somente_Leitura(bool Somente_Leitura)
{
    // The flag covers only the title number and the instalment; value and due date stay editable,
    // since the user has to complete them after the calculation.
    dbgReparcelamento->setColumns({{.fieldName = QStringLiteral("FI_Numero_Titulo"), .readOnly = Somente_Leitura},
                                   {.fieldName = QStringLiteral("FI_Parcela_Titulo"), .readOnly = Somente_Leitura},
                                   {.fieldName = QStringLiteral("Titulo_Valor_Reparcelado")},
                                   {.fieldName = QStringLiteral("Data_Vencimento_Parcela")}});
}

void TfrmFI_Reparcelamento_de_Titulo::btnNumero_de_ParcelasClick()
{
    // Emptied before the checks, so a refused quantity also discards the previous division.
    RxMDReparcelamento_de_Titulos.emptyDataSet();
    const QString texto = edtNumero_de_Parcelas->text().trimmed();
    if (texto.isEmpty()) {
        vx::information(QStringLiteral("Necessário Informar a Quantidade de Parcelas"));
        return;
    }
    const int parcelas = texto.toInt();
    // One instalment would leave the title as it is, so 2 is the least accepted; 0 is refused here
    // as well.
    if (parcelas <= 1) {
        vx::information(QStringLiteral("Quantidade Mínima de Parcelas não Permitida"));
        return;
    }
    // Numbering starts at the last existing instalment, not after it, because the first row stands
    // for a title that already exists. For a title whose only instalment is 01, a division in
    // three shows 01, 02 and 03.
    Numero_da_Proxima_Parcela = Retornar_Ultima_Parcela();
    // Each row the even share at cents; what the rounding leaves the user moves by hand.
    const vx::Decimal parte = Valor_Titulo.divide(vx::Decimal(parcelas), 10).round(2);
    for (int i = 0; i < parcelas; ++i) {
        RxMDReparcelamento_de_Titulos.append();
        RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("FI_Numero_Titulo"))->setAsString(Coluna(cFI_Numero_Titulo));
        // Padded to two digits: compared as text, "10" comes after "09" but before "9", and the
        // last instalment is found with a Max.
        RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("FI_Parcela_Titulo"))
            ->setAsString(Completar_Zeros_Esquerda(QString::number(Numero_da_Proxima_Parcela), 2));
        // A title of 100,00 in three gives 33,33 per row and a sum of 99,99, so one cent has to be
        // added by hand. One of 200,00 gives 66,67 and 200,01, so one cent has to come off.
        RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Titulo_Valor_Reparcelado"))->setAsDecimal(parte);
        RxMDReparcelamento_de_Titulos.post();
        ++Numero_da_Proxima_Parcela;
    }
    RxMDReparcelamento_de_Titulos.first();
    btnConfirmar_Reparcelamento->setEnabled(true);
    // From here on the numbers belong to the calculation and are locked in the grid.
    Colunas_Geradas_Somente_Leitura(true);
    Somar_Parcelas();
}

vx::Decimal TfrmFI_Reparcelamento_de_Titulo::Soma_das_Parcelas() const
{
    // Read in place, the row being typed included: summing must not move off it.
    vx::Decimal soma;
    const vx::Field *valor = RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Titulo_Valor_Reparcelado"));
    // An empty value, or one that cannot be read as a number, counts as zero.
    for (int i = 0; i < RxMDReparcelamento_de_Titulos.recordCount(); ++i)
        soma = soma + vx::Decimal::tryParse(RxMDReparcelamento_de_Titulos.valueAt(i, valor).toString()).value_or(vx::Decimal());
    return soma;
}

void TfrmFI_Reparcelamento_de_Titulo::Somar_Parcelas()
{
    lblSomatoria_das_Parcelas->setText(vx::formatFloat(kRep_Formato, Soma_das_Parcelas()));
}

void TfrmFI_Reparcelamento_de_Titulo::btnConfirmar_ReparcelamentoClick()
{
    // A row still being typed is posted first, so that the checks and the commands see its values
    // and the cursor can leave it.
    if (RxMDReparcelamento_de_Titulos.isEditing())
        RxMDReparcelamento_de_Titulos.post();
    const vx::Decimal soma = Soma_das_Parcelas().round(2);
    // The comparison is exact, without tolerance. The difference shown is the title less the sum:
    // 0,01 means a cent is missing, a negative amount means the rows exceed the title.
    if (soma != Valor_Titulo) {
        vx::information(QStringLiteral("Somatória das Parcelas Diferente do Valor do Título.\rDiferença Atual R$ ")
                        + vx::formatFloat(kRep_Formato, Valor_Titulo - soma));
        return;
    }
    // This check moves the cursor, and returning from inside the loop leaves it on the first row
    // without a due date, where the user has to type.
    for (RxMDReparcelamento_de_Titulos.first(); !RxMDReparcelamento_de_Titulos.eof(); RxMDReparcelamento_de_Titulos.next()) {
        const QDate d = RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Data_Vencimento_Parcela"))->asDate();
        // 30/12/1899 is day zero of the Delphi calendar, so that date or an earlier one counts as
        // not filled in.
        if (!d.isValid() || d <= QDate(1899, 12, 30)) {
            vx::information(QStringLiteral("Obrigatório Informar Todas as Datas de Vencimento das Parcelas!"));
            return;
        }
    }
    if (!vx::confirm(QStringLiteral("Confirma o Reparcelamento do Título?")))
        return;
    // Once the first command went, the window closes whatever the server answered: a refused
    // instalment stops the rest, and the title window shows what was done.
    RxMDReparcelamento_de_Titulos.first();
    if (Alterar_Titulo_Reparcelado()) {
        // Read again from the server rather than taken from the grid, since titles may have been
        // included after the calculation. The numbers shown in the grid are not sent.
        Numero_da_Proxima_Parcela = Retornar_Ultima_Parcela();
        // Starts from the second row, as the first went into the altered title. The number rises
        // before each inclusion: if the last is 1, the new titles get 02 and 03.
        for (RxMDReparcelamento_de_Titulos.next(); !RxMDReparcelamento_de_Titulos.eof(); RxMDReparcelamento_de_Titulos.next()) {
            ++Numero_da_Proxima_Parcela;
            if (!Incluir_Nova_Parcela())
                break;
        }
    }
    accept();
}

QString TfrmFI_Reparcelamento_de_Titulo::Valor_da_Parcela() const
{
    // Takes the current row of the grid, so the caller decides which instalment is sent.
    return vx::xmlNumber(RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Titulo_Valor_Reparcelado"))->asDecimal());
}

QString TfrmFI_Reparcelamento_de_Titulo::Vencimento_da_Parcela() const
{
    // Also bound to the current row, like the value.
    return vx::xmlDate(RxMDReparcelamento_de_Titulos.fieldByName(QStringLiteral("Data_Vencimento_Parcela"))->asDate());
}

QString TfrmFI_Reparcelamento_de_Titulo::Elementos_do_Titulo() const
{
    // The part common to both commands, taken from the title as it was loaded, so new instalments
    // keep its species, account, third party, document and issue date. The user recorded is the
    // current one and comes from frmMain, which has to exist by then.
    QString texto = Elemento_Comando("id_especie_titulo", Coluna(cID_Especie_Titulo))
                    + Elemento_Comando("id_empresa_conta", Coluna(cID_Empresa_Conta)) + Elemento_Comando("id_conta", Coluna(cID_Conta))
                    + Elemento_Comando("id_resp_inclusao", frmMain->Entidade_Atual) + Elemento_Comando("id_terceiro", Coluna(cID_Terceiro));
    // The collection third party is optional: without one the element is left out instead of being
    // sent empty.
    if (!Coluna(cID_Terceiro_Cobranca).isEmpty())
        texto += Elemento_Comando("id_terceiro_cobranca", Coluna(cID_Terceiro_Cobranca));
    return texto + Elemento_Comando("serie_documento", Coluna(cSerie_Documento)) + Elemento_Comando("numero_documento", Coluna(cNumero_Documento))
           + Elemento_Comando("data_emissao", Coluna(cData_Emissao));
}

bool TfrmFI_Reparcelamento_de_Titulo::Alterar_Titulo_Reparcelado()
{
    // Value and balance are the first instalment's: the rest leaves the title with the others.
    const QString motivo = QStringLiteral("Reparcelamento do Título ") + edtNumero_Titulo->text();
    // This command names an existing title through id_titulo, which the inclusion does not send.
    // With 100,00 divided into 33,34, 33,33 and 33,33, the title is left with value and balance of
    // 33,34. The observation is sent back as it was, and the reason for the change goes into
    // motivo_ultima_alteracao.
    QString comando = Elemento_Comando("id_movimento", QStringLiteral("0")) + Elemento_Comando("id_titulo", ID_Titulo)
                      + Elemento_Comando("id_empresa", Coluna(cID_Empresa)) + Elemento_Comando("id_tipo_movimento", 2)
                      + Elemento_Comando("id_status_titulo", vx::domain::Status_Titulo::Ativo) + Elemento_Comando("id_tipo_movimento_item", 3)
                      + Elemento_Comando("id_resp_alteracao", frmMain->Entidade_Atual) + Elemento_Comando("motivo_ultima_alteracao", motivo)
                      + Elementos_do_Titulo() + Elemento_Comando("data_vencimento", Vencimento_da_Parcela())
                      + Elemento_Comando("observacao_titulo", Coluna(cObservacao_Titulo))
                      + Elemento_Comando("numero_bancario", Coluna(cNumero_Bancario)) + Elemento_Comando("id_troca", Coluna(cID_Troca))
                      + Elemento_Comando("titulo_valor", Valor_da_Parcela()) + Elemento_Comando("titulo_saldo", Valor_da_Parcela());
    // Interest, fine and rebate go back with the amounts read in FormShow, so dividing the title
    // does not change them.
    const std::pair<const char *, int> juros_e_multa[] = {{"juros_valor", cJuros_Valor},
                                                          {"multa_valor", cMulta_Valor},
                                                          {"juros_saldo", cJuros_Saldo},
                                                          {"multa_saldo", cMulta_Saldo},
                                                          {"abatimento_valor", cAbatimento_Valor}};
    for (const auto &[nome, coluna] : juros_e_multa)
        comando += Elemento_Comando(nome, Coluna(coluna));
    return Enviar(comando);
}

bool TfrmFI_Reparcelamento_de_Titulo::Incluir_Nova_Parcela()
{
    // Interest and fine stay with the altered title: a new instalment carries none of them.
    QString comando = Elemento_Comando("id_movimento", QStringLiteral("0")) + Elemento_Comando("id_empresa", Coluna(cID_Empresa))
                      + Elemento_Comando("id_tipo_movimento", 1) + Elemento_Comando("id_status_titulo", vx::domain::Status_Titulo::Ativo)
                      + Elemento_Comando("id_tipo_movimento_item", 2) + Elemento_Comando("fi_numero_titulo", Coluna(cFI_Numero_Titulo))
                      + Elemento_Comando("fi_parcela_titulo", Completar_Zeros_Esquerda(QString::number(Numero_da_Proxima_Parcela), 2))
                      + Elemento_Comando("data_inclusao", vx::xmlDate(vx::now())) + Elementos_do_Titulo()
                      + Elemento_Comando("data_vencimento", Vencimento_da_Parcela())
                      + Elemento_Comando("observacao_titulo", QStringLiteral("Reparcelamento do Título ") + edtNumero_Titulo->text())
                      + Elemento_Comando("numero_bancario", Coluna(cNumero_Bancario)) + Elemento_Comando("id_troca", Coluna(cID_Troca))
                      + Elemento_Comando("titulo_valor", Valor_da_Parcela()) + Elemento_Comando("titulo_saldo", Valor_da_Parcela());
    // The rebate is sent as zero too, so it is not repeated on every instalment.
    for (const char *nome : {"juros_valor", "multa_valor", "juros_saldo", "multa_saldo", "abatimento_valor"})
        comando += Elemento_Comando(nome, QStringLiteral("0"));
    return Enviar(comando);
}

bool TfrmFI_Reparcelamento_de_Titulo::Enviar(const QString &Comando)
{
    // Alteration and inclusion travel in the same element and differ by what is inside it,
    // id_tipo_movimento and id_titulo among others.
    const Resposta_Comando resposta =
        Executar_Comando(Enviar_Comando_SFI, kRep_Declaracao + QStringLiteral("<update_fi_titulo>") + Comando + QStringLiteral("</update_fi_titulo>"));
    // The server's reason is shown here, so callers need only the result: a false stops the
    // sequence in btnConfirmar_ReparcelamentoClick.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    return true;
}

void registerWindows_UfrmFI_Reparcelamento_de_Titulo()
{
    // Registered under its class name, the text by which windows are opened through the registry.
    vx::registerWindow<TfrmFI_Reparcelamento_de_Titulo>(QStringLiteral("TfrmFI_Reparcelamento_de_Titulo"));
}
