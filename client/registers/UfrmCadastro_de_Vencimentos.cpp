/*
 * Proposes the due dates and amounts of a payment condition in a grid, then checks what the user
 * left there and turns it into XML. Execute fills the grid from the inputs, so these must be set
 * before it runs; an opener using properties gets this on the first show. Both buttons record
 * their answer in Vencimentos_OK and close through done, which may refuse and keep the window
 * open. The permission for dates before today is read once, in the constructor.
 */
#include "client/registers/UfrmCadastro_de_Vencimentos.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr int Coluna_Vencimento = 1;
constexpr int Coluna_Valor = 2;

const QString Formato_Valor = QStringLiteral("#,###,##0.00");

} // namespace

TfrmCadastro_de_Vencimentos::TfrmCadastro_de_Vencimentos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCadastro_de_Vencimentos"));
    setWindowTitle(QStringLiteral("Cadastro de Vencimentos"));
    // With only the title hint the window has no close button, which leaves the two buttons and
    // Escape as the ways out for the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    vx::FormBuilder form(this);
    Panel1 = form.add(QStringLiteral("Panel1"), new QWidget, QStringLiteral("Vencimentos"));
    vx::FormBuilder painel(Panel1);
    lblInformativo = painel.label(QStringLiteral("lblInformativo"), QStringLiteral("Por favor alterar apenas os Vencimentos !!!"));
    // Starts with the heading row alone; Execute adds the instalment rows.
    grdVenctos = painel.add(QStringLiteral("grdVenctos"), new vx::StringGrid(1, 3), QStringLiteral("Vencimentos"));
    grdVenctos->setFixedRows(1);
    grdVenctos->setFixedColumns(1);
    const int larguras[] = {38, 93, 85};
    const QString titulos[] = {QStringLiteral(" Itens"), QStringLiteral("Dt. Vencto"), QStringLiteral("Valor")};
    for (int c = 0; c < 3; ++c) {
        grdVenctos->setColumnWidth(c, larguras[c]);
        grdVenctos->setCell(0, c, titulos[c]);
    }
    grdVenctos->setEditable(true);
    grdVenctos->setColumnEditMask(Coluna_Vencimento, QStringLiteral("##/##/##99"));
    grdVenctos->setColumnAlignment(Coluna_Valor, Qt::AlignRight | Qt::AlignVCenter);
    auto botoes = painel.row();
    btnOk = botoes.button(QStringLiteral("btnOk"), QStringLiteral("OK"), [this] { btnOkClick(); });
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
    btnOk->setDefault(true);

    Permite_Rec_de_Titulos_Com_Data_Inferior_a_Data_Atual =
        frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Vencimento_Anterior_a_Hoje, false);
    // The condition is still 0 unless a caller changes it later, so callers run Execute again
    // after setting the inputs. This first run also opens the dataset.
    Execute();
}

void TfrmCadastro_de_Vencimentos::Execute()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString condicao = vx::sqlNumber(ID_Condicao_Pagamento);
    const QString sentenca = QStringLiteral("Select Qtde_Dias_Pagamento, Percentual_Pagamento  From PG_Condicao_Pagamento_Item"
                                            "  Where ID_Condicao_Pagamento = %1   and ID_Empresa = %2")
                                 .arg(condicao, empresa);
    // An empty provider name marks a dataset not opened yet; later runs reuse it with the new
    // query.
    if (cdsCond_Pagto.providerName().isEmpty())
        Abrir_Tabela(cdsCond_Pagto, QStringLiteral("Geral"), QStringLiteral("dspPG_Condicao_Pagamento_Item"), sentenca);
    else
        Reabrir_Tabela(cdsCond_Pagto, sentenca);

    // Set on each run, since the caller may change the flag after construction.
    grdVenctos->setColumnEditable(Coluna_Valor, Permite_Alteracao_de_Valor);
    // One row is the heading, so three instalments give four rows. Rows from an earlier condition
    // go away here, even when the new one has none.
    grdVenctos->setRowCount(1 + cdsCond_Pagto.recordCount());
    if (cdsCond_Pagto.isEmpty())
        return;
    // "S" means the due dates are not computed from the issue date; their cells are left empty for
    // the user.
    const bool dataPreFixada =
        Select_Generico_Valor_Geral(QStringLiteral("Select Data_Pre_Fixada  From PG_Condicao_Pagamento  Where ID_Condicao_Pagamento = ")
                                    + condicao)
            .trimmed()
        == QLatin1String("S");
    // The field pointers are taken once and follow the current record as the loop moves on.
    const vx::Field *dias = cdsCond_Pagto.fieldByName(QStringLiteral("Qtde_Dias_Pagamento"));
    const vx::Field *percentual = cdsCond_Pagto.fieldByName(QStringLiteral("Percentual_Pagamento"));
    int r = 1;
    for (cdsCond_Pagto.first(); !cdsCond_Pagto.eof(); cdsCond_Pagto.next(), ++r) {
        grdVenctos->setCell(r, 0, QStringLiteral("  %1").arg(r, 2, 10, QLatin1Char('0')));
        grdVenctos->setCell(r, Coluna_Vencimento,
                            dataPreFixada ? QString()
                                          : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                               Data_Emissao.date().addDays(dias->asInteger())));
        // Multiplied before dividing, with each line rounded on its own to two decimals: 33.33
        // percent of 1000 is 33330 / 100 = 333.30.
        const vx::Decimal valor = (percentual->asDecimal() * Valor).divide(100, 2, vx::Rounding::HalfUp);
        grdVenctos->setCell(r, Coluna_Valor, vx::formatFloat(Formato_Valor, valor));
    }
}

void TfrmCadastro_de_Vencimentos::btnOkClick()
{
    // Set before accept, because done runs inside it and the check reads this flag.
    Vencimentos_OK = true;
    accept();
}

void TfrmCadastro_de_Vencimentos::btnCancelarClick()
{
    Vencimentos_OK = false;
    // Named with its class because the override below calls this method; a plain reject() would
    // recurse without end.
    QDialog::reject();
}

void TfrmCadastro_de_Vencimentos::reject()
{
    // Going through the button's handler clears the flag that a refused OK may have left true;
    // otherwise Escape would run the check again.
    btnCancelarClick();
}

void TfrmCadastro_de_Vencimentos::done(int result)
{
    // Returning without calling QDialog::done is what keeps the window open, with nothing
    // published yet.
    if (Permite_Alteracao_de_Valor && !Validar_e_Gerar_Vencimentos())
        return;
    setProperty("Vencimentos_OK", Vencimentos_OK);
    // The -1 writes the XML without line breaks or indentation, so no whitespace nodes come
    // between the children that readers take by position.
    setProperty("XML_Venctos", XML_Venctos.isNull() ? QString() : XML_Venctos.toString(-1));
    QDialog::done(result);
}

// Walks the instalment rows once, checking each date, adding up the amounts and building the XML
// as it goes. True lets the window close, which also covers a cancelled one; the caller must look
// at Vencimentos_OK to tell them apart.
bool TfrmCadastro_de_Vencimentos::Validar_e_Gerar_Vencimentos()
{
    if (!Vencimentos_OK)
        return true;
    // Started afresh on each attempt, so lines from a refused OK are not repeated.
    XML_Venctos = QDomDocument();
    QDomElement raiz = XML_Venctos.createElement(QStringLiteral("retornar_vencimentos_valores"));
    XML_Venctos.appendChild(raiz);
    vx::Decimal total;
    try {
        for (int r = grdVenctos->fixedRows(); r < grdVenctos->rowCount(); ++r) {
            const QString vencimento = grdVenctos->cell(r, Coluna_Vencimento).trimmed();
            // This is what an unfilled date mask leaves after trimming. Answering yes closes the
            // window as cancelled, while answering no goes back to the grid; the partial XML is
            // dropped in both cases.
            if (vencimento == QLatin1String("/  /")) {
                XML_Venctos = QDomDocument();
                if (vx::confirm(QStringLiteral("Existem datas em branco !!! \rSe a tela for encerrada as alterações não serão "
                                               "consideradas\rTem certeza que você deseja abortar a Finalização ???"))) {
                    Vencimentos_OK = false;
                    return true;
                }
                grdVenctos->setFocus();
                return false;
            }
            // Text that cannot be converted raises ConvertError, handled below for dates and
            // amounts alike.
            const QDate data = vx::strToDate(vencimento);
            bool recusada = false;
            // The comparison is strict, so a due date equal to the issue date passes. This test
            // and the next both run, and one row can give two messages.
            if (!Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao && data < Data_Emissao.date()) {
                vx::information(QStringLiteral("Não é permitido nenhum Vencimento com a Data Inferior da Emissão da N.F! "));
                recusada = true;
            }
            if (!Permite_Rec_de_Titulos_Com_Data_Inferior_a_Data_Atual && data < vx::today()) {
                vx::information(QStringLiteral("Você não tem permissão para receber Títulos Com Vencimento Inferior a Data Atual!"));
                recusada = true;
            }
            if (recusada) {
                XML_Venctos = QDomDocument();
                return false;
            }
            // Thousands separators are removed before conversion: "1.234,56" becomes "1234,56",
            // and this same text goes into the XML.
            const QString valor = grdVenctos->cell(r, Coluna_Valor).remove(QLatin1Char('.')).trimmed();
            total += vx::strToDecimal(valor);
            QDomElement linha = XML_Venctos.createElement(QStringLiteral("vencimento_valor"));
            // The order of the pairs is the order of the children, so the date must stay first.
            for (const auto &[nome, texto] : {std::pair{QStringLiteral("data_vencimento"), vencimento},
                                              std::pair{QStringLiteral("valor"), valor}}) {
                QDomElement filho = XML_Venctos.createElement(nome);
                filho.appendChild(XML_Venctos.createTextNode(texto));
                linha.appendChild(filho);
            }
            raiz.appendChild(linha);
        }
    } catch (const vx::ConvertError &e) {
        XML_Venctos = QDomDocument();
        grdVenctos->setFocus();
        vx::error(e.message());
        return false;
    }
    // Both sides are compared as formatted text with two decimals, so 300 and 300.00 agree.
    const QString textoTotal = vx::formatFloat(QStringLiteral("#,###,###.00"), total);
    const QString textoValor = vx::formatFloat(QStringLiteral("#,###,###.00"), Valor);
    if (textoTotal == textoValor)
        return true;
    vx::information(QStringLiteral("Total dos vencimentos (%1) em desacordo com o valor total da Nota Fiscal (%2)")
                        .arg(textoTotal, textoValor));
    return false;
}

// Inputs given as properties by an opener that goes through the window registry.
void TfrmCadastro_de_Vencimentos::Ler_Propriedades()
{
    // Becomes true when the date, the total or the condition was given. A caller that set the
    // members directly and already ran Execute leaves it false, and its grid is not filled again.
    bool dados = false;
    if (const QVariant v = vx::takeProperty(this, "Data_Emissao"); v.isValid()) {
        Data_Emissao = v.toDateTime();
        dados = true;
    }
    if (const QVariant v = vx::takeProperty(this, "Valor"); v.isValid()) {
        // Text that is not a number keeps the previous total.
        if (const auto valor = vx::Decimal::tryParse(v.toString()))
            Valor = *valor;
        dados = true;
    }
    if (const QVariant v = vx::takeProperty(this, "ID_Condicao_Pagamento"); v.isValid()) {
        ID_Condicao_Pagamento = v.toInt();
        dados = true;
    }
    // Read before Execute, which uses this flag to open or lock the amount column.
    vx::takeProperty(this, "Permite_Alteracao_de_Valor", Permite_Alteracao_de_Valor);
    vx::takeProperty(this, "Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao", Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao);
    if (dados)
        Execute();
}

void TfrmCadastro_de_Vencimentos::showEvent(QShowEvent *event)
{
    // A window can receive several show events; reading the inputs again could refill the grid
    // over the user's corrections.
    if (!propriedadesLidas_) {
        propriedadesLidas_ = true;
        Ler_Propriedades();
    }
    QDialog::showEvent(event);
}

void registerWindows_UfrmCadastro_de_Vencimentos()
{
    vx::registerWindow<TfrmCadastro_de_Vencimentos>(QStringLiteral("TfrmCadastro_de_Vencimentos"));
}
