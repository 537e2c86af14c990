// The sales order window's finalisation and approvals: the checks before an order leaves its
// issuer, the approval buttons each status offers to each user, the decisions of management,
// credit and the board, and the releases of the minimum duplicate value. The server records
// every decision and may refuse it; the window always shows the server's state afterwards.

#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Aprovacao_Credito.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Images of the release items: on and off.
constexpr int kImagemLiberado = 35;
constexpr int kImagemBloqueado = 36;

// Green marks an approved level and the orders waiting at status 2 to 4, maroon a reproved level
// and its order, purple an order at status 9, and navy the resting colour of the date boxes.
const QColor kAprovVerde(0, 128, 0);
const QColor kAprovMarrom(128, 0, 0);
const QColor kAprovRoxo(128, 0, 128);
const QColor kAprovMarinho(0, 0, 128);

// Appended after a line break to the question of each decision. The next constant already ends
// with this sentence, so adding it there would ask twice.
const QString kAprovConfirma = QStringLiteral("Confirma a Operação?");
const QString kAprovReprovarAprovados = QStringLiteral(
    "O Pedido será Reprovado e será enviado um E-mail notificando o emissor e os responsáveis pelas aprovações já efetuadas. "
    "Confirma a Operação?");
const QString kAprovStatusLiberacao =
    QStringLiteral("Pedido de Venda em Status que impede alteração da Liberação do Valor Minimo da Duplicata");

// Sets both palette roles because a line edit draws its text with Text and a label with
// WindowText, so one helper serves both. Colour and weight stay until the next call, which is why
// Exibir_Botoes_de_Aprovacao repaints everything before it marks a level.
void aprovPintar(QWidget *w, const QColor &cor, bool negrito)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
    QFont f = w->font();
    f.setBold(negrito);
    w->setFont(f);
}

// Dereferences the pointers unchecked, so the buttons must have been created before a display hook
// runs.
void aprovMostrar(std::initializer_list<QPushButton *> botoes, bool visivel = true)
{
    for (QPushButton *b : botoes)
        b->setVisible(visivel);
}

} // namespace

// ---- Creation of the release group ----

void TfrmVD_Pedido_Venda::Criar_Grupo_Valor_Min_Dupl_Liberado(vx::FormBuilder &Responsaveis)
{
    auto *grupo = Responsaveis.add<QWidget>(QStringLiteral("btn_Grupo_Valor_Min_Dupl_Liberado"));
    vx::FormBuilder conteudo(grupo);
    auto linha = conteudo.row();
    // Builds one release button and ties it to a member handler. The handler pointer is copied
    // into the click closure, because the parameters of this lambda are gone by the time the user
    // clicks.
    const auto item = [&](const QString &nome, const QString &texto, void (TfrmVD_Pedido_Venda::*acao)()) {
        auto *b = linha.add<QToolButton>(nome, nullptr, texto);
        b->setText(texto);
        b->setToolTip(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        vx::onClick(b, [this, acao] { (this->*acao)(); });
        return b;
    };
    btn_Grupo_Valor_Min_Dupl_LiberadoItems0 = item(QStringLiteral("btn_Grupo_Valor_Min_Dupl_LiberadoItems0"),
                                                   QStringLiteral("Liberar Valor Minimo Duplicata do Pedido de Venda"),
                                                   &TfrmVD_Pedido_Venda::btn_Grupo_Valor_Min_Dupl_LiberadoItems0Click);
    btn_Grupo_Valor_Min_Dupl_LiberadoItems1 = item(QStringLiteral("btn_Grupo_Valor_Min_Dupl_LiberadoItems1"),
                                                   QStringLiteral("Liberar Valor Minimo Duplicata da Nota Fiscal"),
                                                   &TfrmVD_Pedido_Venda::btn_Grupo_Valor_Min_Dupl_LiberadoItems1Click);
    linha.stretch();
    btn_Grupo_Valor_Min_Dupl_Liberado = grupo;
    // Stays hidden until Exibir_Liberacao_Valor_Minimo_Duplicata finds an order to show.
    grupo->setVisible(false);
}

// ---- Display hooks ----

void TfrmVD_Pedido_Venda::Exibir_Liberacao_Valor_Minimo_Duplicata()
{
    // Also guards the field reads in the lambda below: with no order, the short circuit keeps
    // fieldByName from being reached and both items show as blocked.
    const bool pedido = cdsVD_Pedido.active() && !cdsVD_Pedido.isEmpty();
    btn_Grupo_Valor_Min_Dupl_Liberado->setVisible(pedido);
    const auto imagem = [&](QToolButton *b, const char *coluna) {
        // Only "S", after trimming, counts as released; an empty column or other letter gives the
        // blocked image.
        const bool liberado =
            pedido && cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->asString().trimmed() == QLatin1String("S");
        b->setIcon(vx::icon(liberado ? QStringLiteral("valor_min_liberado") : QStringLiteral("valor_min_bloqueado")));
        // The visible icon is chosen by name above; the index is kept as a property of the button
        // beside it.
        b->setProperty("ImageIndex", liberado ? kImagemLiberado : kImagemBloqueado);
    };
    imagem(btn_Grupo_Valor_Min_Dupl_LiberadoItems0, "Valor_Min_Dupl_Liberado_PV");
    imagem(btn_Grupo_Valor_Min_Dupl_LiberadoItems1, "Valor_Min_Dupl_Liberado_Fat");
}

// Answers whether the user may act for the board on the current order. The board's approver from
// the parameters and the holders of the board right pass for every customer; the supplies approver
// passes only for customers that Verificar_Cliente_de_Programacao accepts.
bool TfrmVD_Pedido_Venda::Verificar_Permissao_Aprovacao_Diretoria()
{
    const int usuario = frmMain->Entidade_Atual;
    // The test above 0 keeps a parameter that is not set, read as 0, from matching a user id.
    if ((ID_Responsavel_Diretoria > 0 && usuario == ID_Responsavel_Diretoria) || Permite_Aprovacao_PV_Nivel_Diretoria)
        return true;
    // The customer is looked up last, and only for the supplies approver, so other users do not
    // cause that check.
    return ID_Responsavel_Suprimentos > 0 && usuario == ID_Responsavel_Suprimentos
           && Verificar_Cliente_de_Programacao(int(Campo_Pedido("ID_Terceiro")));
}

// Works in three passes: everything is hidden and repainted neutral, the status then shows its
// buttons and marks its dates, and the end takes back the buttons the user has no right to. A new
// status needs a case here, otherwise it shows no decision button at all.
void TfrmVD_Pedido_Venda::Exibir_Botoes_de_Aprovacao()
{
    aprovMostrar({btnAprovGerencia, btnReprovar_Gerencia, btnRenegociar_Gerencia, btnAprovCredito, btnReprovar_Credito,
                  btnRenegociar_Credito, btnAprovDiretoria, btnReprovar_Diretoria, btnRenegociar_Diretoria},
                 false);
    for (QLabel *l : {lblDataAprovGerencia, lblDataAprovCredito, lblDataAprovDiretoria}) {
        l->setText(QStringLiteral("Data"));
        aprovPintar(l, Qt::black, false);
    }
    for (QLineEdit *e : {edtDataAprovGerencia, edtDataAprovCredito, edtDataAprovDiretoria})
        aprovPintar(e, kAprovMarinho, false);
    aprovPintar(edt_Status_Pedido, Qt::black, false);
    // Leaves after the reset, so an empty list does not keep the buttons and colours of the order
    // shown before.
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;

    const int usuario = frmMain->Entidade_Atual;
    const auto data = [this](const char *coluna) { return !cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->isNull(); };
    const auto marcar = [](QLabel *l, QLineEdit *e, const QString &texto, const QColor &cor) {
        l->setText(texto);
        aprovPintar(l, cor, true);
        aprovPintar(e, cor, true);
    };
    const auto aprovada = [&](QLabel *l, QLineEdit *e) { marcar(l, e, QStringLiteral("Data Aprov."), kAprovVerde); };
    const auto reprovada = [&](QLabel *l, QLineEdit *e) { marcar(l, e, QStringLiteral("Data Reprov."), kAprovMarrom); };
    // Compares with the approver named in this order, not with the approver of the sales
    // parameters.
    const bool gerente = Campo_Pedido("ID_Resp_Aprovacao_Gerencia") == usuario;
    const bool diretor = Campo_Pedido("ID_Resp_Aprovacao_Diretoria") == usuario;
    const bool credito = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Aprovacao_de_Credito_PV, false);
    // The decisions below lead to these numbers: finalising gives 2 or 4, management's approval 3,
    // 4 or 9, credit's 4 or 9, the board's 9, and a reproval 6 for management, 7 for credit and 8
    // for the board.
    switch (Campo_Pedido("ID_Status_Pedido_Venda")) {
    // Before finalisation nothing can be approved; the board may only reprove. With its approve
    // button hidden, the last filter of this method does not touch this button, so the permission
    // test here is the one that counts.
    case 1:
        if (Verificar_Permissao_Aprovacao_Diretoria())
            aprovMostrar({btnReprovar_Diretoria});
        break;
    case 2:
        aprovPintar(edt_Status_Pedido, kAprovVerde, false);
        // Shown to everybody at first; the filter at the end takes the three away from users other
        // than the order's management approver.
        aprovMostrar({btnAprovGerencia, btnReprovar_Gerencia, btnRenegociar_Gerencia});
        if (Verificar_Permissao_Aprovacao_Diretoria())
            aprovMostrar({btnAprovDiretoria, btnReprovar_Diretoria, btnRenegociar_Diretoria});
        break;
    case 3:
        aprovPintar(edt_Status_Pedido, kAprovVerde, false);
        aprovMostrar({btnAprovCredito, btnReprovar_Credito, btnRenegociar_Credito});
        if (Verificar_Permissao_Aprovacao_Diretoria())
            aprovMostrar({btnAprovDiretoria, btnReprovar_Diretoria, btnRenegociar_Diretoria});
        // Management can still take back its own approval while credit decides. Its approve button
        // is hidden in this status, so the final filter does not run for this level and the user
        // has to be tested here.
        if (data("Data_Aprovacao_Gerencia") && gerente)
            aprovMostrar({btnReprovar_Gerencia, btnRenegociar_Gerencia});
        if (data("Data_Aprovacao_Gerencia"))
            aprovada(lblDataAprovGerencia, edtDataAprovGerencia);
        if (data("Data_Aprovacao_Diretoria"))
            aprovada(lblDataAprovDiretoria, edtDataAprovDiretoria);
        break;
    case 4:
        aprovPintar(edt_Status_Pedido, kAprovVerde, false);
        // Shown without a test because the final filter removes it, with its two companions, from
        // users who do not decide for the board.
        aprovMostrar({btnAprovDiretoria});
        if (Verificar_Permissao_Aprovacao_Diretoria())
            aprovMostrar({btnReprovar_Diretoria, btnRenegociar_Diretoria});
        // As in status 3, these levels show no approve button here, so the user's right is tested
        // before their reprove and return buttons appear.
        if (gerente)
            aprovMostrar({btnReprovar_Gerencia, btnRenegociar_Gerencia});
        if (credito)
            aprovMostrar({btnReprovar_Credito, btnRenegociar_Credito});
        aprovada(lblDataAprovGerencia, edtDataAprovGerencia);
        aprovada(lblDataAprovCredito, edtDataAprovCredito);
        break;
    case 6:
        aprovPintar(edt_Status_Pedido, kAprovMarrom, false);
        reprovada(lblDataAprovGerencia, edtDataAprovGerencia);
        break;
    case 7:
        aprovPintar(edt_Status_Pedido, kAprovMarrom, false);
        aprovada(lblDataAprovGerencia, edtDataAprovGerencia);
        reprovada(lblDataAprovCredito, edtDataAprovCredito);
        break;
    case 8:
        aprovPintar(edt_Status_Pedido, kAprovMarrom, false);
        aprovada(lblDataAprovGerencia, edtDataAprovGerencia);
        aprovada(lblDataAprovCredito, edtDataAprovCredito);
        reprovada(lblDataAprovDiretoria, edtDataAprovDiretoria);
        break;
    case 9:
        aprovPintar(edt_Status_Pedido, kAprovRoxo, false);
        if (diretor || Permite_Aprovacao_PV_Nivel_Diretoria) {
            // Only an order nothing was served of goes back.
            const QString atendida = Select_Generico_Valor_SVD(
                QStringLiteral("Select IsNull(Sum(Qtde_Total_Atendida_Item_PV), 0)  From VD_Pedido_Item  Where ID_Pedido_Venda = ")
                + vx::sqlNumber(Campo_Pedido("ID_Pedido_Venda")));
            // An order without items sums to 0 through IsNull and may go back. A reply that cannot
            // be read becomes 1, which counts as served, so the buttons stay hidden when the
            // quantity is unknown.
            if (vx::replyDecimal(atendida.trimmed()).value_or(vx::Decimal(1)) == vx::Decimal())
                aprovMostrar({btnReprovar_Diretoria, btnRenegociar_Diretoria});
        }
        aprovada(lblDataAprovGerencia, edtDataAprovGerencia);
        aprovada(lblDataAprovCredito, edtDataAprovCredito);
        aprovada(lblDataAprovDiretoria, edtDataAprovDiretoria);
        break;
    default:
        break;
    }
    // An approve button stays, with its reprove and return, only for who decides at its level.
    if (btnAprovGerencia->isVisibleTo(this) && !gerente)
        aprovMostrar({btnAprovGerencia, btnReprovar_Gerencia, btnRenegociar_Gerencia}, false);
    // isVisibleTo tells whether the button would show once the window does. Plain isVisible is
    // false while the window is not yet on screen, and the filter would then be skipped on the
    // first display.
    if (btnAprovCredito->isVisibleTo(this) && !credito)
        aprovMostrar({btnAprovCredito, btnReprovar_Credito, btnRenegociar_Credito}, false);
    // Stricter than Verificar_Permissao_Aprovacao_Diretoria: where the approve button is offered,
    // the user must be the board approver named in the order or hold the board right. The supplies
    // approver, for instance, keeps the buttons only when one of these also applies.
    if (btnAprovDiretoria->isVisibleTo(this) && !diretor && !Permite_Aprovacao_PV_Nivel_Diretoria)
        aprovMostrar({btnAprovDiretoria, btnReprovar_Diretoria, btnRenegociar_Diretoria}, false);
}

// ---- Finalisation ----

bool TfrmVD_Pedido_Venda::Verificar_Cadastros_na_Empresa_Faturamento()
{
    // Customers, payment conditions and representatives are registered per company, so the ids of
    // the order mean nothing in the invoicing company. Each lookup below searches for the
    // counterpart there, and an empty reply counts as not registered.
    const int faturamento = int(Campo_Pedido("ID_Empresa_Fat_Transferencia"));
    const QString empresa = vx::sqlNumber(faturamento);
    if (Select_Generico_Valor_SVD(Montar_SQL_Condicao_Pagamento_Equivalente(int(Campo_Pedido("ID_Condicao_Pagamento")), faturamento))
            .trimmed()
            .isEmpty())
        return false;
    // Joins the table with itself: O is the order's own record, T the record of the invoicing
    // company with the same CNPJ_CPF. The ids may differ; only the tax number has to match.
    const auto terceiro = [&](qint64 id) {
        return !Select_Generico_Valor_SVD(QStringLiteral("Select T.ID_Terceiro  From PG_Terceiro T, PG_Terceiro O"
                                                         "  Where O.ID_Terceiro = %1    and T.ID_Empresa = %2    and T.CNPJ_CPF = O.CNPJ_CPF")
                                              .arg(vx::sqlNumber(id), empresa))
                    .trimmed()
                    .isEmpty();
    };
    if (!terceiro(Campo_Pedido("ID_Terceiro")))
        return false;
    // The delivery party is optional here: with an id of 0 it is not looked up.
    if (Campo_Pedido("ID_Terceiro_Entrega") > 0 && !terceiro(Campo_Pedido("ID_Terceiro_Entrega")))
        return false;
    // The representative is matched by tax number too, but must also be marked as available in the
    // invoicing company.
    return !Select_Generico_Valor_SVD(
                QStringLiteral("Select R.ID_Representante  From PG_Representante R, PG_Representante O"
                               "  Where O.ID_Representante = %1    and R.ID_Empresa = %2    and R.Disponivel = 'S'"
                               "    and R.CNPJ_CPF_Representante = O.CNPJ_CPF_Representante")
                    .arg(vx::sqlNumber(Campo_Pedido("ID_Representante")), empresa))
                .trimmed()
                .isEmpty();
}

// Tells whether one instalment of the payment condition would fall below the company's minimum,
// using the order's general total. It leaves cdsPG_Cond_Pagto_Item closed.
bool TfrmVD_Pedido_Venda::Verificar_Duplicatas_Abaixo_do_Minimo()
{
    // The two tables have no join between them: the single parameter row of the company is
    // repeated beside each instalment. Without a parameter row the result is empty and no
    // instalment is found below the minimum.
    Reabrir_Tabela(cdsPG_Cond_Pagto_Item,
                   QStringLiteral("Select I.Qtde_Dias_Pagamento, I.Percentual_Pagamento, P.Valor_Minimo_Duplicata_PV"
                                  "  From PG_Condicao_Pagamento_Item I, VD_Parametro P"
                                  "  Where I.ID_Condicao_Pagamento = %1    and P.ID_Empresa = %2")
                       .arg(vx::sqlNumber(Campo_Pedido("ID_Condicao_Pagamento")), vx::sqlNumber(frmMain->Empresa_Atual)));
    // Read from the totals box, so the totals must already have been computed for the current
    // order.
    const vx::Decimal total = rxCalcValorTotalGeral->value();
    bool abaixo = false;
    for (cdsPG_Cond_Pagto_Item.first(); !cdsPG_Cond_Pagto_Item.eof() && !abaixo; cdsPG_Cond_Pagto_Item.next()) {
        const vx::Field *perc = cdsPG_Cond_Pagto_Item.fieldByName(QStringLiteral("Percentual_Pagamento"));
        const vx::Field *minimo = cdsPG_Cond_Pagto_Item.fieldByName(QStringLiteral("Valor_Minimo_Duplicata_PV"));
        // With 25 percent of a total of 1000.00 the instalment is 25 / 100 * 1000 = 250.00.
        // Against a minimum of 300.00 it is below and the loop ends; against 250.00 it passes,
        // because the comparison is strict. Empty percentages and minimums count as 0.
        const vx::Decimal parcela = (perc->isNull() ? vx::Decimal() : perc->asDecimal()) / vx::Decimal(100) * total;
        abaixo = parcela < (minimo->isNull() ? vx::Decimal() : minimo->asDecimal());
    }
    cdsPG_Cond_Pagto_Item.close();
    return abaixo;
}

bool TfrmVD_Pedido_Venda::Verificar_Itens_de_Sucata()
{
    // Counts the items whose product type belongs to group 6; one is enough. A reply that is not a
    // number counts as 0.
    return vx::strToIntDef(Select_Generico_Valor_SVD(
                               QStringLiteral("Select Count(*)  From VD_Pedido_Item I, CE_Produto P, CE_Tipo_Produto T"
                                              "  Where I.ID_Pedido_Venda = %1    and P.ID_Produto = I.ID_Produto"
                                              "    and T.ID_Tipo_Produto = P.ID_Tipo_Produto    and T.ID_Grupo_Produto = 6")
                                   .arg(vx::sqlNumber(Campo_Pedido("ID_Pedido_Venda"))))
                               .trimmed(),
                           0)
           > 0;
}

vx::Decimal TfrmVD_Pedido_Venda::Retornar_Comissao_Comprador_Padrao()
{
    // The item the cursor stands on decides the rate for the whole order; with no items the
    // product is 0.
    const qint64 produto =
        cdsVD_Pedido_Item.isEmpty() ? 0 : cdsVD_Pedido_Item.fieldByName(QStringLiteral("ID_Produto"))->asInteger();
    // Raw material (subgroup 2) and finished products have their own rates.
    const QString coluna = Verificar_Produto_do_SubGrupo(2, int(produto)) ? QStringLiteral("MP_Perc_Comissao_Comprador")
                                                                          : QStringLiteral("PA_Perc_Comissao_Comprador");
    // The rate belongs to the pair of customer and representative, with one column for each kind
    // of product.
    const QString valor = Select_Generico_Valor_Geral(QStringLiteral("Select %1  From PG_Terceiro_Representante"
                                                                     "  Where ID_Terceiro = %2    and ID_Representante = %3")
                                                          .arg(coluna, vx::sqlNumber(Campo_Pedido("ID_Terceiro")),
                                                               vx::sqlNumber(Campo_Pedido("ID_Representante"))));
    // A pair without a record, or an empty rate, gives 0.
    return vx::replyDecimal(valor.trimmed()).value_or(vx::Decimal());
}

// Runs the checks one after the other, each ending the finalisation at its first failure, and
// writes nothing before the user confirms. After that it may save the default commission in the
// header, then sends the new status and reloads.
void TfrmVD_Pedido_Venda::btnFinalizarClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty() || Editando())
        return;
    const int terceiro = int(Campo_Pedido("ID_Terceiro"));
    const qint64 condicao = Campo_Pedido("ID_Condicao_Pagamento");
    // Only for orders invoiced by another company: the parties must exist there, and each item
    // must name the product to be invoiced there.
    if (condicao > 0 && Campo_Pedido("ID_Empresa_Fat_Transferencia") > 0) {
        if (!Verificar_Cadastros_na_Empresa_Faturamento()) {
            vx::information(QStringLiteral("Verifique se Cliente, Condição de Pagamento e Representante,  estão cadastrados na empresa: ")
                            + edtEmpresa_Fat_Transferencia->text() + QStringLiteral("!"));
            return;
        }
        bool semProduto = false;
        for (cdsVD_Pedido_Item.first(); !cdsVD_Pedido_Item.eof(); cdsVD_Pedido_Item.next()) {
            const vx::Field *f = cdsVD_Pedido_Item.fieldByName(QStringLiteral("ID_Produto_Fat_Transferencia"));
            semProduto = semProduto || f->isNull() || f->asInteger() == 0;
        }
        // The loop leaves the cursor past the last item. It goes back to the first, which is also
        // the item Retornar_Comissao_Comprador_Padrao reads later.
        cdsVD_Pedido_Item.first();
        if (semProduto) {
            vx::information(QStringLiteral("Verifique se todos itens do pedido estão com\r Produto de Faturamento Por preenchidos"));
            return;
        }
    }
    // The loop above finds nothing missing in an empty order, so this test is needed for transfer
    // orders as well.
    if (cdsVD_Pedido_Item.isEmpty()) {
        vx::information(QStringLiteral("Este Pedido não tem Itens.\rNão pode ser Finalizado."));
        return;
    }
    if (Verificar_Cliente_Bloqueado_Vendas(terceiro))
        return;
    // The instalments are computed only when neither the release of the order nor the kind of
    // customer exempts it, so the cheap field test comes first.
    if (cdsVD_Pedido.fieldByName(QStringLiteral("Valor_Min_Dupl_Liberado_PV"))->asString().trimmed() != QLatin1String("S")
        && !Verificar_Cliente_de_Programacao(terceiro) && Verificar_Duplicatas_Abaixo_do_Minimo()) {
        vx::information(
            QStringLiteral("Não é permitida a Finalização de um Pedido de Venda que criará duplicatas abaixo do valor mínimo estipulado!"));
        return;
    }
    // Triangular means that the goods go to a party other than the customer. It adds two
    // conditions below: an e-mail address for the delivery party and no scrap in orders of type 1.
    const bool triangular = Campo_Pedido("ID_Terceiro") != Campo_Pedido("ID_Terceiro_Entrega");
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        // A minimal test: the address must not be blank and must contain an "@". Its form is not
        // checked further.
        const auto semEMail = [](qint64 id) {
            const QString email =
                Select_Generico_Valor_SVD(QStringLiteral("Select EMail_NFE  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(id));
            return email.trimmed().isEmpty() || !email.contains(QLatin1Char('@'));
        };
        if (semEMail(terceiro)) {
            vx::information(QStringLiteral("É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Cliente!"));
            return;
        }
        if (triangular && semEMail(Campo_Pedido("ID_Terceiro_Entrega"))) {
            vx::information(QStringLiteral("É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Terceiro para Entrega!"));
            return;
        }
    }
    if (triangular && Campo_Pedido("ID_Tipo_Pedido_Venda") == 1 && Verificar_Itens_de_Sucata()) {
        vx::information(QStringLiteral("Pedido de Venda Triangular não pode conter Sucata!"));
        return;
    }
    if (!Verificar_Destino_Venda_Disponivel()) {
        vx::information(QStringLiteral("Destino da Venda não disponível para este Cliente. Contatar Depto. Fiscal!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Este Pedido será Finalizado.\rConfirma a Operação?")))
        return;
    // Only an empty commission is filled in; a 0 already typed is a value and stays. The header is
    // saved through the normal editing handlers, so their own rules apply here too.
    if (condicao > 0 && cdsVD_Pedido.fieldByName(QStringLiteral("Perc_Comissao_Comprador_PV"))->isNull()) {
        const vx::Decimal comissao = Retornar_Comissao_Comprador_Padrao();
        btnAlterarClick();
        // btnAlterarClick may refuse the change. Without edit mode the field cannot be written, so
        // the finalisation stops with the order as it was.
        if (!Editando())
            return;
        cdsVD_Pedido.fieldByName(QStringLiteral("Perc_Comissao_Comprador_PV"))->setAsDecimal(comissao);
        btnconfirmarClick();
        // An order whose header was not saved is not finalised.
        if (!Atualizacao_OK)
            return;
    }
    // Hidden before the command goes out, so the same order is not finalised by a second click.
    btnFinalizar->setVisible(false);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_status_pedido_venda"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    // An order of a type that is not available goes straight to status 4, where the board decides;
    // the others start at 2, with management.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_pedido_venda"), Verificar_Tipo_PV_Nao_Disponivel() ? QStringLiteral("4")
                                                                                                                  : QStringLiteral("2"));
    // The reply is not looked at here; the reload that follows shows the status the server holds.
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
    Atualizar_Pedidos(false);
}

// ---- Decisions ----

bool TfrmVD_Pedido_Venda::Enviar_Decisao_Pedido_Venda(const QDomDocument &Comando)
{
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(Comando));
    if (resposta.trimmed().isEmpty())
        return true;
    QDomDocument xml;
    Carregar_XML(xml, resposta);
    QString recusa = xml.documentElement().firstChildElement(QStringLiteral("mensagem_de_retorno")).text().trimmed();
    // Three sources in order: the return message, the refusal text, and the raw reply when both
    // are empty. The user therefore sees some text whenever a decision did not pass.
    if (recusa.isEmpty())
        recusa = Mensagem_Rejeicao(xml);
    vx::information(recusa.isEmpty() ? resposta : recusa);
    return false;
}

// Nivel is "G", "C" or "D", Acao "A" or "R", and Status the one the order should reach. An empty
// Mensagem skips the question, for callers that have asked already. Notificacao is only read
// during the call and stays the caller's.
bool TfrmVD_Pedido_Venda::Aprovar_Reprovar_Pedido_Venda(const QString &Nivel, const QString &Mensagem, const QString &Acao, int Status,
                                                        const TEMail_Notificacao *Notificacao)
{
    if (!Mensagem.isEmpty() && !vx::confirm(Mensagem + QStringLiteral("\r") + kAprovConfirma))
        return false;
    QStringList avisar;
    // The board may approve over levels that have not approved yet, after a warning. Types that
    // are not available are left out, since finalisation sends them directly to the board and no
    // earlier approval is expected.
    if (Nivel == QLatin1String("D") && Acao == QLatin1String("A") && !Verificar_Tipo_PV_Nao_Disponivel()) {
        const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
        // Types 8 and 11 need no credit approval. Without a management date, type 8 warns about
        // management alone and tells only that approver; type 6 with neither date warns about both
        // and also tells the credit users.
        const bool semCredito = tipo == 8 || tipo == 11;
        const bool gerencia = !cdsVD_Pedido.fieldByName(QStringLiteral("Data_Aprovacao_Gerencia"))->isNull();
        const bool credito = !cdsVD_Pedido.fieldByName(QStringLiteral("Data_Aprovacao_Credito"))->isNull();
        const QString gerente = QString::number(Campo_Pedido("ID_Resp_Aprovacao_Gerencia"));
        const QString pergunta = QStringLiteral("\rDeseja aprovar o pedido mesmo assim?");
        QString aviso;
        if (!gerencia && !credito) {
            aviso = (semCredito ? QStringLiteral("da Gerência.") : QStringLiteral("da Gerência e do Crédito.")) + pergunta;
            avisar << gerente;
            if (!semCredito)
                avisar << IDs_Responsaveis_pelo_Credito_na_Empresa;
        } else if (!gerencia) {
            aviso = QStringLiteral("da Gerência.") + pergunta;
            avisar << gerente;
        } else if (!credito && !semCredito) {
            // Coming from btnAprovDiretoriaClick, only type 6 gets here: types 8 and 11 need no
            // credit, and the other types are stopped there while the credit date is empty.
            aviso = QStringLiteral("do Crédito.") + pergunta;
            avisar << IDs_Responsaveis_pelo_Credito_na_Empresa;
        }
        // An empty text means that no level is passed over, and then nothing more is asked.
        if (!aviso.isEmpty() && !vx::confirm(QStringLiteral("Com esta aprovação você está eliminando a aprovação ") + aviso))
            return false;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("aprov_repr_canc_pedido_venda"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_pedido_venda"), QString::number(Status));
    Adicionar_Elemento_XML(comando, QStringLiteral("nivel_hierarquico"), Nivel);
    Adicionar_Elemento_XML(comando, QStringLiteral("aprov_repr_canc"), Acao);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    // In this mask mm is the month and nn the minutes.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_operacao"), vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    if (!Enviar_Decisao_Pedido_Venda(comando))
        return false;
    // The people told are told only of what the server recorded.
    if (!avisar.isEmpty())
        Enviar_EMail_Aprovacao_sem_Assinatura(avisar);
    if (Notificacao)
        Entregar_EMail(*Notificacao);
    return true;
}

namespace {

// The status shown is the server's still: otherwise the order is shown as it is now and the
// decision is not taken.
bool aprovStatusAtual(TfrmVD_Pedido_Venda &w)
{
    if (!w.cdsVD_Pedido.active() || w.cdsVD_Pedido.isEmpty())
        return false;
    // Another user may have decided since the order was loaded. An order that no longer exists
    // reads as status 0, which also differs and leads to the reload.
    if (w.Retornar_Status_Pedido_Venda() == w.Campo_Pedido("ID_Status_Pedido_Venda"))
        return true;
    w.Atualizar_Pedidos(false);
    return false;
}

// An empty approval date is how the handlers below recognise a level that has not approved; they
// choose the next status by it.
bool aprovSemData(const TfrmVD_Pedido_Venda &w, const char *coluna)
{
    return w.cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->isNull();
}

// The cost estimate management and the board see before approving.
void aprovEstimativaCusto(TfrmVD_Pedido_Venda &w)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCU_VD_Pedido"), &w, [&](QWidget &janela) {
        // The figures travel as properties by name, so these names must match those the estimate
        // window reads.
        janela.setProperty("ID_Pedido_Venda", w.Campo_Pedido("ID_Pedido_Venda"));
        janela.setProperty("Quantidade_Total_Pedida", w.rxCalcTotalQtde->value().toDouble());
        janela.setProperty("ID_Responsavel_Frete", w.Campo_Pedido("ID_Responsavel_Frete"));
    });
}

// Types 6, 8 and 11 are approved without the estimate. For the board this same test also decides
// whether credit must have approved first.
bool aprovComCustos(qint64 tipo)
{
    return tipo != 6 && tipo != 8 && tipo != 11;
}

} // namespace

void TfrmVD_Pedido_Venda::btnAprovGerenciaClick()
{
    if (!aprovStatusAtual(*this))
        return;
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    if (aprovComCustos(tipo))
        aprovEstimativaCusto(*this);
    const QString mensagem = QStringLiteral("O Pedido será Aprovado pela Gerência.");
    // The next status depends on what is still missing. A type 1 order without a credit date goes
    // to 3 and waits for credit; with credit given, or for type 8 or 11, it goes to 4 for the
    // board, or to 9 when the board's date is already there.
    if (aprovSemData(*this, "Data_Aprovacao_Credito") && tipo != 8 && tipo != 11)
        Aprovar_Reprovar_Pedido_Venda(QStringLiteral("G"), mensagem, QStringLiteral("A"), 3);
    else
        Aprovar_Reprovar_Pedido_Venda(QStringLiteral("G"), mensagem, QStringLiteral("A"), aprovSemData(*this, "Data_Aprovacao_Diretoria") ? 4 : 9);
    Atualizar_Pedidos(false);
}

// A reproval: the question, the notice the approver writes (giving it up gives up the
// reproval), the command, the notice delivered once accepted, and the reload.
void TfrmVD_Pedido_Venda::Reprovar_Pedido_Venda(const QString &Pergunta, const QString &Nivel_EMail, const QString &Nivel, int Status)
{
    if (!aprovStatusAtual(*this))
        return;
    // The question is asked here, so the decision is sent with an empty message. The notice lives
    // until the call returns, which makes passing its address valid. The reload follows even when
    // the user gives up.
    if (vx::confirm(Pergunta))
        if (const std::optional<TEMail_Notificacao> aviso = Escrever_EMail_Reprovacao(Nivel_EMail))
            Aprovar_Reprovar_Pedido_Venda(Nivel, QString(), QStringLiteral("R"), Status, &*aviso);
    Atualizar_Pedidos(false);
}

void TfrmVD_Pedido_Venda::btnReprovar_GerenciaClick()
{
    // The confirmation sentence is added here because this text, unlike the one of the other two
    // levels, does not contain it.
    Reprovar_Pedido_Venda(QStringLiteral("O Pedido será reprovado e será enviado um E-mail notificando o emissor.\r") + kAprovConfirma,
                          QStringLiteral("GERENCIA"), QStringLiteral("G"), 6);
}

void TfrmVD_Pedido_Venda::btnAprovCreditoClick()
{
    if (!aprovStatusAtual(*this))
        return;
    {
        // The credit information is shown first and only informs: its result is not used, and the
        // decision is asked afterwards. The block destroys the window before the command is sent.
        TfrmVD_Pedido_Venda_Aprovacao_Credito informacoes(this);
        informacoes.ID_Pedido_Venda = int(Campo_Pedido("ID_Pedido_Venda"));
        vx::showModal(informacoes);
    }
    // Goes to the board with status 4, or straight to 9 when the board has already approved.
    Aprovar_Reprovar_Pedido_Venda(QStringLiteral("C"), QStringLiteral("O Pedido será Aprovado pelo Crédito."), QStringLiteral("A"),
                                  aprovSemData(*this, "Data_Aprovacao_Diretoria") ? 4 : 9);
    Atualizar_Pedidos(false);
}

void TfrmVD_Pedido_Venda::btnReprovar_CreditoClick()
{
    Reprovar_Pedido_Venda(kAprovReprovarAprovados, QStringLiteral("CREDITO"), QStringLiteral("C"), 7);
}

void TfrmVD_Pedido_Venda::btnAprovDiretoriaClick()
{
    if (!aprovStatusAtual(*this))
        return;
    if (aprovComCustos(Campo_Pedido("ID_Tipo_Pedido_Venda"))) {
        // For types that show the estimate, the board cannot pass over credit: it must wait, and
        // the estimate is not opened. A missing management approval is only warned about later, in
        // Aprovar_Reprovar_Pedido_Venda.
        if (aprovSemData(*this, "Data_Aprovacao_Credito")) {
            vx::information(QStringLiteral("Pedido de Venda Aguarda Aprovação do Crédito!!!"));
            return;
        }
        aprovEstimativaCusto(*this);
    }
    // The e-mails depend on the server's acceptance and go out before the reload, while the
    // approved order is still the current one; the reload may move to another order.
    if (Aprovar_Reprovar_Pedido_Venda(QStringLiteral("D"), QStringLiteral("O Pedido será Aprovado pela Diretoria."), QStringLiteral("A"), 9)) {
        Enviar_EMail_Aprovacao_Emissor();
        // The tax provision is announced only for an order without a competence date that the
        // interstate final consumer check accepts.
        if (aprovSemData(*this, "Data_Competencia_PV") && Verificar_Consumidor_Final_Interestadual())
            Enviar_EMail_Provisao_Impostos();
    }
    Atualizar_Pedidos(false);
}

void TfrmVD_Pedido_Venda::btnReprovar_DiretoriaClick()
{
    Reprovar_Pedido_Venda(kAprovReprovarAprovados, QStringLiteral("DIRETORIA"), QStringLiteral("D"), 8);
}

// ---- Minimum duplicate releases ----

void TfrmVD_Pedido_Venda::btn_Grupo_Valor_Min_Dupl_LiberadoItems0Click()
{
    Liberar_Valor_Min_Dupl(0);
}

void TfrmVD_Pedido_Venda::btn_Grupo_Valor_Min_Dupl_LiberadoItems1Click()
{
    Liberar_Valor_Min_Dupl(1);
}

// Serves both releases: Item 0 is the order's, 1 the invoice's. The right is the same for both;
// the statuses that allow them and the element sent differ.
void TfrmVD_Pedido_Venda::Liberar_Valor_Min_Dupl(int Item)
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Liberar_Valor_Minimo_Duplicata, false)) {
        vx::information(Item == 0 ? QStringLiteral("Você não tem permissão para Liberação do Valor Minimo do PV")
                                  : QStringLiteral("Você não tem permissão para alterar Liberação do Valor Minimo da NF"));
        return;
    }
    const qint64 status = Campo_Pedido("ID_Status_Pedido_Venda");
    // The order's release is possible only in status 1, before finalisation, where it is used. The
    // invoice's is refused from 5 to 8 and in 10. At status 9, for instance, item 0 is refused and
    // item 1 accepted.
    const bool impede = Item == 0 ? status != 1 : (status >= 5 && status <= 8) || status == 10;
    if (impede) {
        vx::information(kAprovStatusLiberacao);
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("permitir_ou_bloquear_valor_min_dupl_liberado"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    // The value sent is "S" whatever the button shows, so a click releases and does not toggle.
    Adicionar_Elemento_XML(comando, Item == 0 ? QStringLiteral("valor_min_dupl_liberado_pv") : QStringLiteral("valor_min_dupl_liberado_fat"),
                           QStringLiteral("S"));
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
    // The button images follow from the reloaded columns, not from the click itself.
    Atualizar_Pedidos(false);
}
