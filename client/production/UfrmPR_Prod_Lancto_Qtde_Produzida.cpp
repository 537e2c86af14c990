/*
 * Asks for the quantity a resource produced in its last operation and sends it to the server. On
 * opening, showEvent clears the result flag and Carregar_Ultima_Producao reads the latest
 * production event, filling the read-only boxes and the three decimals that btnConfirmarClick
 * later compares with. Confirming tests the new total against the lot balance and the process
 * quantity before the command goes out. Callers set the resource before showing the dialog and
 * read the flag, not the dialog result, once it has closed.
 */
#include "client/production/UfrmPR_Prod_Lancto_Qtde_Produzida.h"

#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace Lancto_Qtde_Produzida {

const QString kFormato_Qtde = QStringLiteral("#,###,0.000");

// Quantities are compared as tonnes with three decimals, halves to even.
vx::Decimal tonelada(const vx::Decimal &valor) { return valor.round(3, vx::Rounding::HalfEven); }

// A reply that cannot be read as a number becomes zero instead of an error, so the comparisons on
// confirmation still have a value to work with.
vx::Decimal decimalDaResposta(const QString &texto) { return vx::replyDecimal(texto.trimmed()).value_or(vx::Decimal()); }

} // namespace Lancto_Qtde_Produzida

TfrmPR_Prod_Lancto_Qtde_Produzida::TfrmPR_Prod_Lancto_Qtde_Produzida(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Lancto_Qtde_Produzida"));
    setWindowTitle(QStringLiteral("Produção - Lançamento da Quantidade Produzida"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtLote = Caixa_Somente_Leitura(l1, QStringLiteral("Lote:"), QStringLiteral("edtLote"));
    // Forty letters M wide, to leave room for the lot number and its description in one box.
    edtLote->setMinimumWidth(edtLote->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    edtOrdem_Producao = Caixa_Somente_Leitura(l1, QStringLiteral("Ordem de Produção:"), QStringLiteral("edtOrdem_Producao"));
    l1.stretch();
    auto l2 = form.row();
    edtSaldo_Atual = Caixa_Somente_Leitura(l2, QStringLiteral("Saldo Atual:"), QStringLiteral("edtSaldo_Atual"));
    edtQtde_Processo = Caixa_Somente_Leitura(l2, QStringLiteral("Qtde Processo:"), QStringLiteral("edtQtde_Processo"));
    edtQtde_ja_Produzida = Caixa_Somente_Leitura(l2, QStringLiteral("Qtde ja Produzida:"), QStringLiteral("edtQtde_ja_Produzida"));
    for (QLineEdit *qtde : {edtSaldo_Atual, edtQtde_Processo, edtQtde_ja_Produzida})
        qtde->setAlignment(Qt::AlignRight);
    l2.stretch();
    edtQtde_Produzida = form.field(QStringLiteral("Informe a Quantidade Produzida na Última Operação:"),
                                   QStringLiteral("edtQtde_Produzida"), new vx::DBCalcEdit);
    edtQtde_Produzida->setDisplayFormat(QStringLiteral(",0.000"));
    edtQtde_Produzida->setDotAsComma(true);
    auto botoes = form.row();
    botoes.stretch();
    btnConfirmar = botoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("Conf&irmar"), [this] { btnConfirmarClick(); });
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), [this] { btnCancelarClick(); });
}

bool TfrmPR_Prod_Lancto_Qtde_Produzida::Recurso_Producao_On_Line(int ID_Recurso)
{
    // Only the exact reply "S" counts as on-line. An empty reply, such as for a resource that is
    // not found, counts as off-line and so lifts the balance limit applied on confirmation.
    return Select_Generico_Valor_SPR(
               QStringLiteral("Select Producao_On_Line  From PR_Recurso  Where ID_Recurso = ") + vx::sqlNumber(ID_Recurso))
               .trimmed()
        == QLatin1String("S");
}

void TfrmPR_Prod_Lancto_Qtde_Produzida::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A restore by the window system must not reload the figures or clear the flag while the
    // operator is typing.
    if (event->spontaneous())
        return;
    // Cleared at each opening, so that a dialog shown a second time cannot report the success of
    // the first.
    Registro_da_Qtde_Produzida_Efetuado_com_Sucesso = false;
    if (!Carregar_Ultima_Producao()) {
        vx::information(QStringLiteral("Erro Inesperado!!! Favor tentar novamente!!!"));
        // Closed once shown: a dialog closed inside its own show would keep its modal loop.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    edtQtde_Produzida->setFocus();
}

// The resource's latest production event (type 20) with its process, the parent lot and the
// parent lot's balance; false when any of them is missing.
bool TfrmPR_Prod_Lancto_Qtde_Produzida::Carregar_Ultima_Producao()
{
    using namespace Lancto_Qtde_Produzida;
    const QString recurso = vx::sqlNumber(ID_Recurso_Lancto_Qtde_Produzida);
    // The tables are joined by equality, so a missing process, lot or balance row leaves no result
    // row at all. The latest event is the one with the greatest start date among the type 20
    // events of the resource; when two share that date, the ordering puts the higher event number
    // first. The inner sum covers the events of this resource on the same order and process, not
    // just the latest one, and IsNull turns a sum over nothing into 0.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(
        QStringLiteral("Select %1 as Numero_de_Lote_Pai, L.Descricao_Lote, E.ID_Ordem_Producao, E.ID_Ordem_Producao_Proc,"
                       " Cast(IsNull(S.Saldo_Atual_Lote, 0) as Decimal(18,3)) as Saldo_Atual_Lote,"
                       " Cast(IsNull(P.Qtde_Processo_Prod_Lote_Pai, 0) as Decimal(18,3)) as Qtde_Processo,"
                       " Cast(IsNull((Select Sum(X.Quantidade_Produzida)  From PR_Recurso_Evento X  Where X.ID_Recurso = E.ID_Recurso"
                       "    and X.ID_Ordem_Producao = E.ID_Ordem_Producao    and X.ID_Ordem_Producao_Proc = E.ID_Ordem_Producao_Proc),"
                       " 0) as Decimal(18,3)) as Quantidade_Produzida"
                       "  From PR_Recurso_Evento E, PR_Ordem_Producao_Processo P, CE_Lote L, CE_Lote_Saldo S"
                       "  Where E.ID_Recurso = %2    and E.ID_Tipo_Evento = 20"
                       "    and E.Data_Inicio_Evento = (Select Max(M.Data_Inicio_Evento)  From PR_Recurso_Evento M"
                       "  Where M.ID_Recurso = %2    and M.ID_Tipo_Evento = 20)"
                       "    and P.ID_Ordem_Producao = E.ID_Ordem_Producao    and P.ID_Ordem_Producao_Proc = E.ID_Ordem_Producao_Proc"
                       "    and L.ID_Empresa = P.ID_Empresa    and L.Serie_Lote = P.Serie_Lote_Pai    and L.ID_Lote = P.ID_Lote_Pai"
                       "    and S.ID_Empresa = P.ID_Empresa    and S.Serie_Lote = P.Serie_Lote_Pai    and S.ID_Lote = P.ID_Lote_Pai"
                       "    and S.ID_Almoxarifado = P.ID_Almoxarifado_Pai    and S.ID_Terceiro = P.ID_Terceiro_Pai"
                       "  Order By E.ID_Recurso_Evento Desc")
            .arg(Numero_de_Lote_Producao(QStringLiteral("P.Serie_Lote_Pai"), QStringLiteral("P.ID_Lote_Pai")), recurso));
    // The select list has seven columns, so a shorter row means nothing was found. Leaving here
    // keeps the boxes and decimals untouched.
    if (linha.size() < 7)
        return false;
    // The positions follow the select list: 0 and 1 lot number and description, 2 and 3 order and
    // process, 4 balance, 5 process quantity, 6 already produced. A column added in the middle of
    // the query shifts these indexes.
    Saldo_Atual = decimalDaResposta(linha.at(4));
    Qtde_Processo = decimalDaResposta(linha.at(5));
    Qtde_ja_Produzida = decimalDaResposta(linha.at(6));
    edtLote->setText(linha.at(0).trimmed() + QStringLiteral(" - ") + linha.at(1).trimmed());
    // Order 1234, process 5 is shown as "001234/05". Text that is not a number is shown as zeros.
    edtOrdem_Producao->setText(QStringLiteral("%1/%2")
                                   .arg(vx::strToIntDef(linha.at(2).trimmed(), 0), 6, 10, QLatin1Char('0'))
                                   .arg(vx::strToIntDef(linha.at(3).trimmed(), 0), 2, 10, QLatin1Char('0')));
    edtSaldo_Atual->setText(vx::formatFloat(kFormato_Qtde, Saldo_Atual));
    edtQtde_Processo->setText(vx::formatFloat(kFormato_Qtde, Qtde_Processo));
    edtQtde_ja_Produzida->setText(vx::formatFloat(kFormato_Qtde, Qtde_ja_Produzida));
    return true;
}

void TfrmPR_Prod_Lancto_Qtde_Produzida::btnConfirmarClick()
{
    using namespace Lancto_Qtde_Produzida;
    // The quantity is taken in tonnes with three decimals, as it is compared and stored.
    const vx::Decimal produzida = tonelada(edtQtde_Produzida->valueAsTyped());
    // The limits apply to the accumulated total, not to the typed amount alone. With 7.500 already
    // produced and 2.500 typed, the total 10.000 matches a process of 10.000 and no question is
    // asked; with 2.400 typed, 9.900 falls short and the operator has to confirm.
    const vx::Decimal total = tonelada(produzida + Qtde_ja_Produzida);
    // The balance is a hard limit, but just for on-line resources. The resource is looked up after
    // the comparison, so the database is asked only when the balance is exceeded.
    if (total > tonelada(Saldo_Atual) && Recurso_Producao_On_Line(ID_Recurso_Lancto_Qtde_Produzida)) {
        vx::information(QStringLiteral("Quantidade Total Produzida Ultrapassa o Saldo Atual!!!"));
        return;
    }
    // The process quantity is a soft limit: going over it or staying under it needs a
    // confirmation, and declining returns to the dialog with the typed value kept.
    if (total > tonelada(Qtde_Processo)
        && !vx::confirm(QStringLiteral("Quantidade Total Produzida Ultrapassa a Quantidade Total do Processo. Deseja Continuar?")))
        return;
    if (total < tonelada(Qtde_Processo)
        && !vx::confirm(QStringLiteral("Quantidade Total Produzida Não Atende à Quantidade Total do Processo. Deseja Continuar?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_quantidade_produzida"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recurso"), QString::number(ID_Recurso_Lancto_Qtde_Produzida));
    // The quantity of this operation is sent, not the total used in the comparisons above.
    Adicionar_Elemento_XML(comando, QStringLiteral("quantidade_produzida"), vx::floatToStr(produzida));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // A refusal is shown; the quantity was not recorded, so the flag stays false.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Set before closing, because the callers test this flag as soon as the modal loop returns.
    Registro_da_Qtde_Produzida_Efetuado_com_Sucesso = true;
    accept();
}

// Cancelling leaves the flag false, which the callers treat as a quantity not recorded, and they
// stop what they were doing.
void TfrmPR_Prod_Lancto_Qtde_Produzida::btnCancelarClick() { reject(); }

void registerWindows_UfrmPR_Prod_Lancto_Qtde_Produzida()
{
    vx::registerWindow<TfrmPR_Prod_Lancto_Qtde_Produzida>(QStringLiteral("TfrmPR_Prod_Lancto_Qtde_Produzida"));
}
