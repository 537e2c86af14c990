/*
 * Builds the dialog in which a user narrows the delivery position of sales orders, and turns the
 * filled-in criteria into one SQL statement. The constructor opens the lookup lists, lays out the
 * fields and fixes the representative where the session demands one. The search buttons open
 * picker windows by name and keep the returned key in a member, with the name shown beside it.
 * btnFiltrarClick refuses an empty filter, appends one condition per criterion to the base select
 * and leaves the text in Sentenca_SQL_de_Retorno before accepting. The select is composed here but
 * not run.
 */
#include "client/invoicing/UfrmFA_Procura_Posicao_de_Entrega.h"
#include "client/invoicing/Sentenca_Posicao_de_Entrega.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace posicao_entrega_filtro {

// Lower bound of a day, at midnight: 5 March 2024 gives the text 20240305 00:00:00. The date has
// no separators, so day and month cannot be swapped by a regional setting.
QString Inicio_do_Dia(const QDate &Data)
{
    return vx::sqlText(Data.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 00:00:00"));
}

// The condition of one date range; nothing for an empty bound.
QString Periodo(const QString &Coluna, const vx::DBDateEdit *Inicial, const vx::DBDateEdit *Final)
{
    // Each bound is added on its own, so a range may be open at either end; two empty bounds
    // return an empty string. Every fragment starts with " and ", so it can only be appended to a
    // statement that already has a Where clause.
    QString s;
    if (!Inicial->isEmpty())
        s += QStringLiteral(" and %1 >= %2").arg(Coluna, Inicio_do_Dia(Inicial->date()));
    if (!Final->isEmpty())
        s += QStringLiteral(" and %1 <= %2").arg(Coluna, vx::sqlPeriodEnd(Final->date()));
    return s;
}

// A delivery counts as ready when at least one reservation row of the same company is both active
// and confirmed. The subquery refers to alias D of the outer select, so it only works inside a
// statement that defines that alias. btnFiltrarClick uses it as it stands for ready materials and
// puts Not before it for pending ones.
QString Reserva_Pronta()
{
    return QStringLiteral("Exists (Select 1 From VD_Pedido_Item_Entrega_Reserva RP Where RP.ID_Empresa = D.ID_Empresa and %1"
                          " and RP.Reserva_Ativa = 'S' and RP.Reserva_Confirm = 'S')")
        .arg(Da_Entrega_Posicao(QStringLiteral("RP")));
}

// Creates a field that only displays a name. It is read-only because the filter uses the key held
// in a member; typed text would leave name and key out of step. Largura is a width in capital W
// characters, not a limit on the text.
QLineEdit *Nome_Somente_Leitura(vx::FormBuilder &linha, const QString &Rotulo, const QString &Nome, int Largura)
{
    QLineEdit *e = linha.field<QLineEdit>(Rotulo, Nome);
    e->setReadOnly(true);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('W')) * Largura);
    return e;
}

} // namespace posicao_entrega_filtro

// Base select for the current company. btnFiltrarClick appends conditions that start with " and ",
// so the text must end inside an open Where clause and must not carry an Order By.
QString TfrmFA_Procura_Posicao_de_Entrega::Retornar_Sentenca_SQL_Inicial()
{
    return Sentenca_Posicao_de_Entrega(frmMain->Empresa_Atual);
}

QString TfrmFA_Procura_Posicao_de_Entrega::Ordem_Padrao()
{
    return Ordem_Posicao_de_Entrega();
}

TfrmFA_Procura_Posicao_de_Entrega::TfrmFA_Procura_Posicao_de_Entrega(QWidget *owner) : QDialog(owner)
{
    using namespace posicao_entrega_filtro;
    setObjectName(QStringLiteral("frmFA_Procura_Posicao_de_Entrega"));
    setWindowTitle(QStringLiteral("Filtro de Posicao de Entrega de Pedidos de Vendas"));
    // Kept in a member rather than fetched at the end: btnFiltrarClick appends whatever
    // Order_By_Padrao holds when the user filters.
    Order_By_Padrao = Ordem_Padrao();
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);

    Abrir_Tabela(cdsVD_Tipo_Pedido, QStringLiteral("SVD"), QStringLiteral("dspVD_Tipo_Pedido"),
                 QStringLiteral("Select ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda From VD_Tipo_Pedido"
                                " Where Tipo_Pedido_Venda_Disponivel = 'S' Order By Ordem_de_Visualizacao"));
    Abrir_Tabela(cdsPG_Tipo_Distribuicao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Distribuicao"),
                 QStringLiteral("Select ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao From PG_Tipo_Distribuicao"
                                " Order By Descricao_Tipo_Distribuicao"));
    QString subgrupos = QStringLiteral("Select ID_SubGrupo_Produto, Descricao_SubGrupo_Produto From CE_SubGrupo_Produto"
                                       " Where ID_SubGrupo_Produto <> 8");
    // The list is cut down only for a user with subgroups assigned in the current company. A user
    // without assignments sees every subgroup the base condition lets through, not an empty list.
    if (Usuario_Tem_SubGrupos())
        subgrupos += QStringLiteral(" and ID_SubGrupo_Produto In (Select ID_SubGrupo_Produto From CA_Entidade_Empresa_SubGrupo_Produto"
                                    " Where ID_Empresa = %1 and ID_Entidade = %2)")
                         .arg(empresa, vx::sqlNumber(frmMain->Entidade_Atual));
    Abrir_Tabela(cdsCE_SubGrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 subgrupos + QStringLiteral(" Order By Descricao_SubGrupo_Produto"));

    vx::FormBuilder form(this);
    // Adds a "..." button to a row, connects its click and returns it, so that the constructor can
    // keep the pointer and later enable or disable it.
    const auto procurar = [](vx::FormBuilder &linha, const QString &nome, const QString &dica, auto handler) {
        QToolButton *b = linha.add(nome, new QToolButton, dica);
        b->setText(QStringLiteral("..."));
        vx::onClick(b, handler);
        return b;
    };
    auto cliente = form.row();
    edtCliente = Nome_Somente_Leitura(cliente, QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 30);
    btnCliente = procurar(cliente, QStringLiteral("btnCliente"), QStringLiteral("Procurar Cliente"), [this] { btnClienteClick(); });
    cliente.stretch();
    auto entrega = form.row();
    edtTerceiro_Entrega = Nome_Somente_Leitura(entrega, QStringLiteral("Terceiro p/ Entrega"), QStringLiteral("edtTerceiro_Entrega"), 30);
    btnTerceiro_Entrega = procurar(entrega, QStringLiteral("btnTerceiro_Entrega"), QStringLiteral("Procurar Terceiro para Entrega"),
                                   [this] { btnTerceiro_EntregaClick(); });
    entrega.stretch();
    auto representante = form.row();
    edtRepresentante = Nome_Somente_Leitura(representante, QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 30);
    btnRepresentante = procurar(representante, QStringLiteral("btnRepresentante"), QStringLiteral("Procurar Representante"),
                                [this] { btnRepresentanteClick(); });
    representante.stretch();

    auto pedido = form.row();
    rxcalcID_Pedido_Venda = pedido.field<QLineEdit>(QStringLiteral("Pedido"), QStringLiteral("rxcalcID_Pedido_Venda"));
    // Nine digits at most, which still fits a 32-bit integer. The field may also stay empty;
    // btnFiltrarClick then reads 0 and adds no order condition.
    rxcalcID_Pedido_Venda->setValidator(new QIntValidator(0, 999999999, rxcalcID_Pedido_Venda));
    rxcalcID_Pedido_Venda->setMaximumWidth(rxcalcID_Pedido_Venda->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
    editPedido_Compra_Cliente = pedido.field<QLineEdit>(QStringLiteral("Pedido Compra Cliente"), QStringLiteral("editPedido_Compra_Cliente"));
    editPedido_Compra_Cliente->setMaxLength(30);
    edtCodigo_Material_no_Cliente =
        pedido.field<QLineEdit>(QStringLiteral("Cód. Material Cliente"), QStringLiteral("edtCodigo_Material_no_Cliente"));
    edtCodigo_Material_no_Cliente->setMaxLength(30);
    pedido.stretch();

    auto listas = form.row();
    dblkpTipo_Pedido = listas.field(QStringLiteral("Tipo de Pedido"), QStringLiteral("dblkpTipo_Pedido"),
                                    vx::listLookup(cdsVD_Tipo_Pedido, QStringLiteral("ID_Tipo_Pedido_Venda"),
                                                   QStringLiteral("Descricao_Tipo_Pedido_Venda")));
    dblkpTipo_Distribuicao = listas.field(QStringLiteral("Tipo de Distribuição"), QStringLiteral("dblkpTipo_Distribuicao"),
                                          vx::listLookup(cdsPG_Tipo_Distribuicao, QStringLiteral("ID_Tipo_Distribuicao"),
                                                         QStringLiteral("Descricao_Tipo_Distribuicao")));
    dblkpSubGrupo_Produto = listas.field(QStringLiteral("Sub-Grupo de Produto"), QStringLiteral("dblkpSubGrupo_Produto"),
                                         vx::listLookup(cdsCE_SubGrupo_Produto, QStringLiteral("ID_SubGrupo_Produto"),
                                                        QStringLiteral("Descricao_SubGrupo_Produto")));
    listas.stretch();

    auto situacao = form.row();
    rbSomente_Pendentes = situacao.add(QStringLiteral("rbSomente_Pendentes"), new QRadioButton(QStringLiteral("Somente Materiais Pendentes")));
    rbSomente_Prontos = situacao.add(QStringLiteral("rbSomente_Prontos"), new QRadioButton(QStringLiteral("Somente Materiais Prontos")));
    situacao.stretch();

    // Builds one row with two date fields. The pointers are taken by reference because the call
    // itself fills the members; the name "Entrega" yields the object names dtpEntrega_Inicial and
    // dtpEntrega_Final.
    const auto periodo = [&form](const QString &rotulo, const QString &nome, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final) {
        auto linha = form.row();
        inicial = linha.field(rotulo, QStringLiteral("dtp%1_Inicial").arg(nome), new vx::DBDateEdit);
        final = linha.field(QStringLiteral("até"), QStringLiteral("dtp%1_Final").arg(nome), new vx::DBDateEdit);
        linha.stretch();
    };
    periodo(QStringLiteral("Data de Entrega"), QStringLiteral("Entrega"), dtpEntrega_Inicial, dtpEntrega_Final);
    periodo(QStringLiteral("Emissão do Pedido de Venda"), QStringLiteral("Emissao"), dtpEmissao_Inicial, dtpEmissao_Final);
    periodo(QStringLiteral("Data Para Entrega"), QStringLiteral("Para_Entrega"), dtpPara_Entrega_Inicial, dtpPara_Entrega_Final);

    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); });

    // A representative sees his own orders only; others choose one when they may.
    if (frmMain->ID_Representante_Atual > 0) {
        // Setting the key here also means that btnFiltrarClick takes its first branch and limits
        // the select to this representative.
        ID_Representante = frmMain->ID_Representante_Atual;
        edtRepresentante->setText(Select_Generico_Valor_Geral(
            QStringLiteral("Select Nome_Razao_Representante From PG_Representante Where ID_Empresa = %1 and ID_Representante = %2")
                .arg(empresa, vx::sqlNumber(ID_Representante))));
        btnRepresentante->setEnabled(false);
    } else {
        // The choice is open to a user with linked representatives or with the behaviour that
        // grants all of them. With neither, and no representative set, btnFiltrarClick stops with
        // a message.
        btnRepresentante->setEnabled(!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
                                     || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false));
    }
}

// One row is enough to answer the question, hence Top 1; an empty result means no assignment. It
// queries the server at each call, both when the dialog is built and when filtering without a
// chosen subgroup.
bool TfrmFA_Procura_Posicao_de_Entrega::Usuario_Tem_SubGrupos() const
{
    return !Select_Generico_Valor_Geral(QStringLiteral("Select Top 1 ID_SubGrupo_Produto From CA_Entidade_Empresa_SubGrupo_Produto"
                                                       " Where ID_Empresa = %1 and ID_Entidade = %2")
                                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual)))
                .trimmed()
                .isEmpty();
}

// Shared by the customer and delivery pickers. The first callback hands inputs to the window as
// properties, the second reads the result back. It returns 0 when nothing was chosen. The result
// is written to a local by reference, so open must not return before the second callback has run.
int TfrmFA_Procura_Posicao_de_Entrega::Escolher_Terceiro(QLineEdit *Nome)
{
    int escolhido = 0;
    const bool representante = frmMain->ID_Representante_Atual > 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [representante](QWidget &w) {
            if (representante)
                w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            else
                w.setProperty("ID_Tipo_Terceiro_Padrao", 1);
        },
        [&](QWidget &w) {
            escolhido = int(w.property("ID_Terceiro_Selecionado").toLongLong());
            // The name changes only together with a valid key, so leaving the picker without a
            // choice keeps the earlier name.
            if (escolhido > 0)
                Nome->setText(w.property("Razao_Social_Terceiro_Selecionado").toString().trimmed());
        });
    return escolhido;
}

void TfrmFA_Procura_Posicao_de_Entrega::btnClienteClick()
{
    // A result of 0 leaves the member alone: with customer 42 already chosen, closing the picker
    // without a choice keeps 42 and its name.
    if (const int t = Escolher_Terceiro(edtCliente); t > 0)
        ID_Terceiro = t;
}

void TfrmFA_Procura_Posicao_de_Entrega::btnTerceiro_EntregaClick()
{
    if (const int t = Escolher_Terceiro(edtTerceiro_Entrega); t > 0)
        ID_Terceiro_Entrega = t;
}

void TfrmFA_Procura_Posicao_de_Entrega::btnRepresentanteClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [this](QWidget &w) {
        const int escolhido = int(w.property("Representante_Selecionado").toLongLong());
        // The same key again changes nothing. Any other value is taken over, 0 included, and with
        // 0 the filter no longer names a single representative.
        if (escolhido == ID_Representante)
            return;
        ID_Representante = escolhido;
        edtRepresentante->setText(w.property("Descricao_Representante_Selecionado").toString());
    });
}

// Works in three stages: check that some criterion exists, settle which representatives the user
// may see, then compose the statement. The first two can return early, and then neither the result
// nor the dialog state changes.
void TfrmFA_Procura_Posicao_de_Entrega::btnFiltrarClick()
{
    using namespace posicao_entrega_filtro;
    // Empty or non-numeric text converts to 0, which the tests below treat as no order given.
    const qint64 pedido = rxcalcID_Pedido_Venda->text().trimmed().toLongLong();
    const QString compra = editPedido_Compra_Cliente->text().trimmed();
    const QString material = edtCodigo_Material_no_Cliente->text().trimmed();
    const QList<vx::DBDateEdit *> datas = {dtpEntrega_Inicial, dtpEntrega_Final,       dtpEmissao_Inicial,
                                           dtpEmissao_Final,   dtpPara_Entrega_Inicial, dtpPara_Entrega_Final};
    const bool alguma_data = std::any_of(datas.begin(), datas.end(), [](const vx::DBDateEdit *d) { return !d->isEmpty(); });
    // A new criterion must be added here as well as in the composition below, or filtering by it
    // alone would be refused. For a user who is a representative the key set in the constructor
    // already satisfies this test.
    if (ID_Terceiro <= 0 && ID_Terceiro_Entrega <= 0 && ID_Representante <= 0 && pedido <= 0 && !alguma_data && compra.isEmpty()
        && dblkpTipo_Pedido->isEmptyValue() && dblkpTipo_Distribuicao->isEmptyValue() && material.isEmpty()
        && dblkpSubGrupo_Produto->isEmptyValue() && !rbSomente_Pendentes->isChecked() && !rbSomente_Prontos->isChecked()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        btnCliente->setFocus();
        return;
    }

    // Three cases in order of precedence: a single chosen representative, the list linked to the
    // user, or no restriction, which needs the behaviour for all representatives.
    QString representante;
    if (ID_Representante > 0) {
        representante = QStringLiteral(" and D.ID_Representante = %1").arg(vx::sqlNumber(ID_Representante));
    } else if (const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual; !vinculados.trimmed().isEmpty()) {
        // A list that is not made of whole numbers lists nothing rather than everything.
        const std::optional<QString> lista = vx::sqlNumberList(vinculados);
        representante = lista && !lista->isEmpty() ? QStringLiteral(" and D.ID_Representante In (%1)").arg(*lista)
                                                   : QStringLiteral(" and 1 = 0");
    } else if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
        return;
    }

    // The conditions name the aliases A, C, D and H, so the base select has to define them;
    // renaming one there breaks the matching filter here.
    QString s = Retornar_Sentenca_SQL_Inicial();
    if (ID_Terceiro > 0)
        s += QStringLiteral(" and D.ID_Terceiro = %1").arg(vx::sqlNumber(ID_Terceiro));
    if (ID_Terceiro_Entrega > 0)
        s += QStringLiteral(" and D.ID_Terceiro_Entrega = %1").arg(vx::sqlNumber(ID_Terceiro_Entrega));
    if (pedido > 0)
        s += QStringLiteral(" and D.ID_Pedido_Venda = %1").arg(vx::sqlNumber(pedido));
    // The three ranges are independent and are joined by and. With only an initial issue date of 5
    // March 2024, the second call adds a single >= condition on D.Data_Emissao_PV and the other
    // two add nothing.
    s += Periodo(QStringLiteral("A.Data_Entrega_Item_PV"), dtpEntrega_Inicial, dtpEntrega_Final);
    s += Periodo(QStringLiteral("D.Data_Emissao_PV"), dtpEmissao_Inicial, dtpEmissao_Final);
    s += Periodo(QStringLiteral("A.Data_para_Entrega"), dtpPara_Entrega_Inicial, dtpPara_Entrega_Final);
    s += representante;
    if (!compra.isEmpty())
        s += QStringLiteral(" and D.Pedido_Compra_Cliente Like ") + vx::padraoLike(compra);
    if (!dblkpTipo_Pedido->isEmptyValue())
        s += QStringLiteral(" and D.ID_Tipo_Pedido_Venda = %1").arg(vx::sqlNumber(dblkpTipo_Pedido->keyValue().toInt()));
    if (!dblkpTipo_Distribuicao->isEmptyValue())
        s += QStringLiteral(" and D.ID_Tipo_Distribuicao = %1").arg(vx::sqlNumber(dblkpTipo_Distribuicao->keyValue().toInt()));
    if (!material.isEmpty())
        s += QStringLiteral(" and C.Codigo_Material_no_Cliente Like ") + vx::padraoLike(material);
    // Ready and pending are exact complements of one Exists test. With neither button checked, no
    // condition on reservations is added.
    if (rbSomente_Prontos->isChecked())
        s += QStringLiteral(" and ") + Reserva_Pronta();
    if (rbSomente_Pendentes->isChecked())
        s += QStringLiteral(" and Not ") + Reserva_Pronta();
    // A chosen subgroup replaces the general restriction, since the list offered was already
    // limited in the constructor. Without a choice the assigned subgroups must still be imposed
    // here, or the result would include the others.
    if (!dblkpSubGrupo_Produto->isEmptyValue())
        s += QStringLiteral(" and H.ID_SubGrupo_Produto = %1").arg(vx::sqlNumber(dblkpSubGrupo_Produto->keyValue().toInt()));
    else if (Usuario_Tem_SubGrupos())
        s += QStringLiteral(" and H.ID_SubGrupo_Produto In (Select ID_SubGrupo_Produto From CA_Entidade_Empresa_SubGrupo_Produto"
                            " Where ID_Empresa = %1 and ID_Entidade = %2)")
                 .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual));
    // The ordering goes last because no condition may follow an Order By. Nothing is inserted
    // between the two texts, so the ordering has to bring its own leading blank. The result is
    // stored before accept, so it is ready when the dialog closes.
    Sentenca_SQL_de_Retorno = s + Order_By_Padrao;
    accept();
}

// Enter filters from any field that does not consume the key itself. Returning without calling
// QDialog keeps it from also clicking a default button; other keys, such as Escape, keep their
// usual effect.
void TfrmFA_Procura_Posicao_de_Entrega::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        vx::guarded([this] { btnFiltrarClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmFA_Procura_Posicao_de_Entrega::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only the loss of activation while the dialog is visible matters; gaining it, or being
    // hidden, ends here.
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible())
        return;
    // Losing the focus to another program closes the dialog; the pickers it opens itself do not.
    QTimer::singleShot(0, this, [this] {
        // Checked again once control is back in the event loop, when the next active window is
        // known. An open modal picker is then the active modal widget, so the dialog stays. This
        // also means that only a dialog shown as modal closes itself.
        if (!isVisible() || isActiveWindow() || QApplication::activeModalWidget() != this)
            return;
        // Another active window of this application also keeps the dialog open. A null result
        // means that no window of the application is active, and only then is the filter
        // cancelled.
        if (QWidget *ativa = QApplication::activeWindow(); ativa && ativa != this)
            return;
        reject();
    });
}
