/*
 * Collects search criteria for expedition orders and turns them into one SQL statement, left in
 * Sentenca_SQL for the caller to run. The picker buttons and the lot box store ids in fields and
 * use their edits mainly for display, while the dates, lookups and free texts are read from the
 * controls when Filtrar is pressed. btnFiltrarClick() starts from a plain or a detailed Select
 * over PR_Expedicao, aliased A, and appends one " and ..." clause for each criterion given. The
 * flags that choose the starting Select are taken from properties in showEvent(), and done()
 * publishes the statement as a property.
 */
#include "client/dispatch/UfrmProcura_PR_Ordem_Expedicao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Procura_Entrega_Pedido_Venda.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace procura_expedicao {

// The place of the order's customer (or, without one and unless only the sales order's is
// wanted, of the processing third party): its delivery address when that gives the value, else
// its register.
QString lugar(const QString &entrega, const QString &cadastro, bool Somente_do_Pedido)
{
    // Max without a Group By makes the subquery return exactly one row, so it can stand as a value
    // even when a third party has several delivery addresses. With no address it gives null, which
    // lets the IsNull below move on to the register.
    const auto de = [](const QString &terceiro, const QString &coluna) {
        return QStringLiteral("(Select Max(%2) From PG_Terceiro_Entrega Where ID_Terceiro = %1)").arg(terceiro, coluna);
    };
    const auto cad = [](const QString &terceiro, const QString &coluna) {
        return QStringLiteral("(Select Max(%2) From PG_Terceiro Where ID_Terceiro = %1)").arg(terceiro, coluna);
    };
    // B is left-joined in the caller's Select, so its ID_Terceiro is null for an expedition
    // without a sales order. For such a row with ID_Terceiro_Processo 57 the Case yields 57, while
    // with Somente_do_Pedido the owner stays null and so does the place.
    const QString dono = Somente_do_Pedido ? QStringLiteral("B.ID_Terceiro")
                                           : QStringLiteral("(Case When IsNull(B.ID_Terceiro, 0) <= 0 Then A.ID_Terceiro_Processo Else B.ID_Terceiro End)");
    // IsNull replaces null alone: an empty text in the delivery address still counts as a value
    // and hides the register's.
    return QStringLiteral("IsNull(%1, %2)").arg(de(dono, entrega), cad(dono, cadastro));
}

} // namespace procura_expedicao

TfrmProcura_PR_Ordem_Expedicao::TfrmProcura_PR_Ordem_Expedicao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_PR_Ordem_Expedicao"));
    setWindowTitle(QStringLiteral("Procura Ordem de Expedição Pendente/Materiais Prontos"));
    // The lists are opened before the controls are built because the lookups below are bound to
    // them.
    Abrir_Tabela(cdsPR_Status_Expedicao, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Expedicao"),
                 QStringLiteral("Select * From PR_Status_Expedicao"));
    // Group 7 is kept out of the choices.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select * From CE_Grupo_Produto Where ID_Grupo_Produto <> 7 Order By Descricao_Grupo_Produto"));
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
    // At opening the states of all countries are listed; choosing a country narrows them further
    // down.
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                 QStringLiteral("Select * From PG_Estado Order By Sigla_Estado"));

    vx::FormBuilder form(this);
    // The combo shows one column but yields the key column, and it is the key that goes into the
    // SQL.
    const auto lookup = [](vx::FormBuilder &linha, const QString &titulo, const QString &nome, vx::ClientDataSet &lista,
                           const QString &chave, const QString &mostra) {
        auto *combo = linha.field(titulo, nome, new vx::DBLookupComboBox);
        combo->setListSource(&lista);
        combo->setLookupField(chave);
        combo->setLookupDisplay(mostra);
        return combo;
    };
    // The user can't type in these boxes, so their text changes only together with the id that a
    // picker stores.
    const auto somenteLeitura = [](vx::FormBuilder &linha, const QString &titulo, const QString &nome, int largura) {
        auto *edit = linha.field<QLineEdit>(titulo, nome);
        edit->setReadOnly(true);
        edit->setMinimumWidth(largura);
        return edit;
    };

    auto primeira = form.row();
    edtID_Expedicao = primeira.field<QSpinBox>(QStringLiteral("Nr."), QStringLiteral("edtID_Expedicao"));
    // Zero stands for no number given, which is why the range starts there and the filter tests
    // for values above 0.
    edtID_Expedicao->setRange(0, 999999999);
    edtID_Expedicao->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtPedido_Item_Entrega = somenteLeitura(primeira, QStringLiteral("Pedido - Item - Entrega"), QStringLiteral("edtPedido_Item_Entrega"), 150);
    primeira.button(QStringLiteral("btnProcura_Pedido_Venda"), QStringLiteral("..."), [this] { btnProcura_Pedido_VendaClick(); })
        ->setAccessibleName(QStringLiteral("Procurar Pedido - Item - Entrega"));
    cbTipo_de_Distribuicao = primeira.field<QComboBox>(QStringLiteral("Tipo de Distribuição"), QStringLiteral("cbTipo_de_Distribuicao"));
    cbTipo_de_Distribuicao->addItems({QStringLiteral("Retira"), QStringLiteral("Entrega")});
    // Starts with nothing chosen, which btnFiltrarClick() recognises as a negative index. The
    // order of the two entries matters, because the filter uses the index plus one as the ID:
    // "Retira" is 1 and "Entrega" is 2.
    cbTipo_de_Distribuicao->setCurrentIndex(-1);
    dblkpPR_Status_Expedicao = lookup(primeira, QStringLiteral("Status da Ordem de Expedição"), QStringLiteral("dblkpPR_Status_Expedicao"),
                                      cdsPR_Status_Expedicao, QStringLiteral("ID_Status_Expedicao"), QStringLiteral("Descr_Status_Expedicao"));
    primeira.stretch();

    // The two pointers are passed by reference so that the new edits land in the dialog's own
    // fields. Object names are built from nome: "Inclusao" gives gbInclusao, dtpInclusao_Inicial
    // and dtpInclusao_Final.
    const auto periodo = [&](vx::FormBuilder &linha, const QString &titulo, const QString &nome, vx::DBDateEdit *&inicial,
                             vx::DBDateEdit *&final) {
        auto caixa = linha.group(QStringLiteral("gb") + nome, titulo).row();
        inicial = caixa.field(QStringLiteral("Inicial"), QStringLiteral("dtp") + nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        final = caixa.field(QStringLiteral("até"), QStringLiteral("dtp") + nome + QStringLiteral("_Final"), new vx::DBDateEdit);
        inicial->setAccessibleName(titulo + QStringLiteral(" Inicial"));
        final->setAccessibleName(titulo + QStringLiteral(" Final"));
    };
    auto datas1 = form.row();
    periodo(datas1, QStringLiteral("Data de Inclusão"), QStringLiteral("Inclusao"), dtpInclusao_Inicial, dtpInclusao_Final);
    periodo(datas1, QStringLiteral("Data de Conclusão"), QStringLiteral("Conclusao"), dtpConclusao_Inicial, dtpConclusao_Final);
    datas1.stretch();
    auto datas2 = form.row();
    periodo(datas2, QStringLiteral("Data para Entrega"), QStringLiteral("Para_Entrega"), dtpPara_Entrega_Inicial, dtpPara_Entrega_Final);
    periodo(datas2, QStringLiteral("Data de Entrega (PV)"), QStringLiteral("Entrega_PV"), dtpEntrega_PV_Inicial, dtpEntrega_PV_Final);
    datas2.stretch();
    auto datas3 = form.row();
    periodo(datas3, QStringLiteral("Data do Cancelamento"), QStringLiteral("Cancelamento"), dtpCancelamento_Inicial, dtpCancelamento_Final);
    datas3.stretch();

    // qual is captured by value because the click comes long after this lambda has returned. Its
    // values 0, 1 and 2 are positions in the arrays of btnProcura_ResponsavelClick().
    const auto responsavel = [&](vx::FormBuilder &linha, const QString &titulo, const QString &nome, QLineEdit *&caixa, int qual) {
        caixa = somenteLeitura(linha, titulo, QStringLiteral("edt") + nome, 160);
        linha.button(QStringLiteral("btnProcura_ID_") + nome, QStringLiteral("..."), [this, qual] { btnProcura_ResponsavelClick(qual); })
            ->setAccessibleName(QStringLiteral("Procurar ") + titulo);
    };
    auto usuarios = form.row();
    responsavel(usuarios, QStringLiteral("Responsável pela Inclusão"), QStringLiteral("Resp_Inclusao"), edtResp_Inclusao, 0);
    responsavel(usuarios, QStringLiteral("Responsável pela Conclusão"), QStringLiteral("Resp_Conclusao"), edtResp_Conclusao, 1);
    usuarios.stretch();
    auto cancelamento = form.row();
    responsavel(cancelamento, QStringLiteral("Responsável pelo Cancelamento"), QStringLiteral("Resp_Cancelamento"), edtResp_Cancelamento, 2);
    edtLote = cancelamento.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtLote->setMaximumWidth(100);
    // The lot is checked when the box is left, so the ID_Lote and Serie_Lote that the filter reads
    // come from that check and not from the text itself.
    vx::onExit(edtLote, [this] { edtLoteExit(); });
    cancelamento.stretch();

    auto terceiros = form.row();
    edtCliente = somenteLeitura(terceiros, QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 220);
    terceiros.button(QStringLiteral("btnProcura_Cliente"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(false); })
        ->setAccessibleName(QStringLiteral("Procurar Cliente"));
    edtTerceiro_Processo = somenteLeitura(terceiros, QStringLiteral("Terceiro do Processo"), QStringLiteral("edtTerceiro_Processo"), 220);
    terceiros.button(QStringLiteral("btnProcura_Terceiro_Processo"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(true); })
        ->setAccessibleName(QStringLiteral("Procurar Terceiro do Processo"));
    terceiros.stretch();

    auto local = form.row();
    dblkp_ID_Pais = lookup(local, QStringLiteral("País"), QStringLiteral("dblkp_ID_Pais"), cdsPG_Pais, QStringLiteral("ID_Pais"),
                           QStringLiteral("Nome_Pais"));
    dblkp_Codigo_Estado = lookup(local, QStringLiteral("Estado"), QStringLiteral("dblkp_Codigo_Estado"), cdsPG_Estado,
                                 QStringLiteral("Codigo_Estado"), QStringLiteral("Sigla_Estado;Nome_Estado"));
    edtMunicipio = local.field<QLineEdit>(QStringLiteral("Município"), QStringLiteral("edtMunicipio"));
    edtMunicipio->setMinimumWidth(200);
    local.stretch();
    // A state is identified by country and code together, as the joins in this file show, so the
    // list is cut to the chosen country. An emptied country is sent as 0, which asks for the
    // states of country 0 and not for the full list shown at opening.
    dblkp_ID_Pais->onChange = [this] {
        const int pais = dblkp_ID_Pais->isEmptyValue() ? 0 : int(dblkp_ID_Pais->keyValue().toInt());
        Reabrir_Tabela(cdsPG_Estado,
                       QStringLiteral("Select * From PG_Estado Where ID_Pais = %1 Order By Sigla_Estado").arg(vx::sqlNumber(pais)));
    };

    auto cliente = form.row();
    edtPedido_Compra_Cliente = cliente.field<QLineEdit>(QStringLiteral("Pedido de Compra do Cliente"), QStringLiteral("edtPedido_Compra_Cliente"));
    edtCodigo_Material_Cliente =
        cliente.field<QLineEdit>(QStringLiteral("Código do Material do Cliente"), QStringLiteral("edtCodigo_Material_Cliente"));
    dblkpGrupo_Produto = lookup(cliente, QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpGrupo_Produto"), cdsCE_Grupo_Produto,
                                QStringLiteral("ID_Grupo_Produto"), QStringLiteral("Descricao_Grupo_Produto"));
    cliente.stretch();
    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

void TfrmProcura_PR_Ordem_Expedicao::btnProcura_Pedido_VendaClick()
{
    // The properties are set on the search window before it is used, and they ask it to hand back
    // the order and item along with the date.
    const TEntrega_Pedido_Venda entrega = Procurar_Entrega_Pedido_Venda(this, [](QWidget &w) {
        w.setProperty("Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas", true);
        w.setProperty("Retornar_Pedido_de_Venda_e_Item", true);
    });
    // An order number of 0 means nothing was chosen; the earlier choice and its text then stay in
    // force.
    if (entrega.ID_Pedido_Venda == 0)
        return;
    // Order, item and date together name one delivery, and the filter compares all three, so they
    // have to change together.
    Proc_ID_Pedido_Venda = int(entrega.ID_Pedido_Venda);
    Proc_ID_Pedido_Venda_Item = int(entrega.ID_Pedido_Venda_Item);
    Proc_Data_Entrega_Item_PV = entrega.Data_Entrega_Item_PV.date();
    // Order 1234 and item 5 are shown as "1234 - 005 - " and the date. This text is for display;
    // the filter doesn't read it.
    edtPedido_Item_Entrega->setText(QString::number(entrega.ID_Pedido_Venda) + QStringLiteral(" - ")
                                    + Preencher_Zeros_Esquerda(QString::number(entrega.ID_Pedido_Venda_Item), 3) + QStringLiteral(" - ")
                                    + entrega.Data_Entrega_Item_PV.date().toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmProcura_PR_Ordem_Expedicao::btnProcura_TerceiroClick(bool Processo)
{
    int escolhido = 0;
    QString nome;
    // The search window is reached by its registered name and spoken to through properties: the
    // first callback sets its input, the second reads its result. Both use this method's locals by
    // reference, and the test below relies on the second having run before open() returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [&](QWidget &j) { j.setProperty("ID_Tipo_Terceiro_Padrao", Processo ? 3 : 1); },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            nome = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Without a choice both the id and the name shown are left alone. Otherwise Processo selects
    // the same side for both, so that they keep describing one third party.
    if (escolhido <= 0)
        return;
    (Processo ? Terceiro_Processo : Terceiro) = escolhido;
    (Processo ? edtTerceiro_Processo : edtCliente)->setText(nome);
}

void TfrmProcura_PR_Ordem_Expedicao::btnProcura_ResponsavelClick(int Qual)
{
    // titulos, campos and caixas below share one order: inclusion, conclusion, cancellation. Qual
    // indexes all three without a range check, so a new kind needs an entry in each of them and
    // its own number in the constructor.
    static const char *const titulos[] = {"Procura de Responsável pela Inclusão", "Procura de Responsável pela Conclusão",
                                          "Procura de Responsável pelo Cancelamento"};
    const int escolhido = Procurar_Responsavel(this, 4, QString::fromUtf8(titulos[Qual])).ID;
    if (escolhido <= 0)
        return;
    int *campos[] = {&Proc_ID_Resp_Inclusao, &Proc_ID_Resp_Conclusao, &Proc_ID_Resp_Cancelamento};
    QLineEdit *caixas[] = {edtResp_Inclusao, edtResp_Conclusao, edtResp_Cancelamento};
    *campos[Qual] = escolhido;
    Carregar_Descricao_Entidade(escolhido, caixas[Qual]);
}

void TfrmProcura_PR_Ordem_Expedicao::edtLoteExit()
{
    // The stored lot is dropped first, so emptying the box removes the criterion instead of
    // leaving the last valid lot in the filter.
    ID_Lote = 0;
    Serie_Lote.clear();
    QString lote = edtLote->text().trimmed();
    if (lote.isEmpty())
        return;
    // The check fills both lot fields and may rewrite the local text, which is then shown in the
    // box.
    if (Validar_Numero_de_Lote(lote, ID_Lote, Serie_Lote))
        edtLote->setText(lote);
    else {
        // A refused lot may have left values behind, so both fields are cleared again. The typed
        // text stays visible, but the filter ignores it because ID_Lote is 0.
        ID_Lote = 0;
        Serie_Lote.clear();
    }
}

// Builds the detailed Select up to an unfinished Where, so that callers can append " and ..."
// clauses. The left joins keep expeditions that have no sales order, and the last condition admits
// them explicitly; those with a sales order need it to be in status 9. Somente_do_Pedido decides
// whether the place and the distribution type may fall back when the order gives no customer.
QString TfrmProcura_PR_Ordem_Expedicao::Sentenca_Detalhada(bool Somente_do_Pedido)
{
    const auto lugar = [Somente_do_Pedido](const QString &entrega, const QString &cadastro) {
        return procura_expedicao::lugar(entrega, cadastro, Somente_do_Pedido);
    };
    // Country and code are each resolved through the same owner and fallback, then matched as a
    // pair, since the code alone is not enough to find the state.
    const QString estado = QStringLiteral("(Select Max(E.Sigla_Estado) From PG_Estado E Where E.ID_Pais = %1 and E.Codigo_Estado = %2)")
                               .arg(lugar(QStringLiteral("ID_Pais_Entrega"), QStringLiteral("ID_Pais")),
                                    lugar(QStringLiteral("Codigo_Estado_Entrega"), QStringLiteral("Codigo_Estado")));
    const QString municipio =
        QStringLiteral("(Select Max(U.Nome_Municipio) From PG_Municipio U Where U.ID_Pais = %1 and U.Codigo_Estado = %2 and U.ID_Municipio = %3)")
            .arg(lugar(QStringLiteral("ID_Pais_Entrega"), QStringLiteral("ID_Pais")),
                 lugar(QStringLiteral("Codigo_Estado_Entrega"), QStringLiteral("Codigo_Estado")),
                 lugar(QStringLiteral("ID_Municipio_Entrega"), QStringLiteral("ID_Municipio")));
    // Used as it stands with Somente_do_Pedido; otherwise it is wrapped below in a Case that shows
    // 'Emitente' for rows whose sales order gives no customer.
    const QString tipo = QStringLiteral("(Select Max(TD.Descricao_Tipo_Distribuicao) From PG_Tipo_Distribuicao TD"
                                        " Where TD.ID_Tipo_Distribuicao = B.ID_Tipo_Distribuicao)");
    // All five fragments go in through one arg() call, which replaces the markers in a single pass
    // and does not search the inserted SQL for more. Numero_de_Lote joins the trimmed series to
    // the id in six digits: series A and lot 42 give '0000042', cut to '000042', so "A000042".
    // Descricao_Lote prefers the lot's text and Descricao_Material_PV the order item's, each
    // falling back to the other.
    return QStringLiteral(
               "Select A.*, DateDiff(day, A.Data_Inclusao, GetDate()) as Qtde_Dias_Parado, B.Pedido_Compra_Cliente,"
               " B.ID_Terceiro as Pedido_ID_Terceiro, B.ID_Terceiro_Entrega,"
               " IsNull(D.Descricao_Lote, C.Descricao_Material_PV) as Descricao_Lote, C.Codigo_Material_no_Cliente,"
               " RTrim(LTrim(A.Serie_Lote)) + Right('00000' + Cast(A.ID_Lote as VarChar(10)), 6) as Numero_de_Lote,"
               " IsNull((Select Max(T.Nome_Fantasia) From PG_Terceiro T Where T.ID_Terceiro = B.ID_Terceiro),"
               " (Select Max(T.Nome_Fantasia) From PG_Terceiro T Where T.ID_Terceiro = A.ID_Terceiro_Processo)) as Nome_Fantasia,"
               " IsNull(C.Descricao_Material_PV, D.Descricao_Lote) as Descricao_Material_PV,"
               " %5 as Descricao_Tipo_Distribuicao,"
               " %1 as Bairro, %2 as Sigla_Estado, %3 as Municipio, M.Descricao_Entrada_Saida,"
               " (Select Max(PE.Nome_Fantasia_Empresa) From PG_Empresa PE Where PE.ID_Empresa = B.ID_Empresa_Fat_Transferencia)"
               " as Empresa_Faturamento,"
               " IsNull((Select Max(LC.Descricao_Localizacao) From CE_Lote_Saldo S, CE_Localizacao LC Where S.ID_Empresa = A.ID_Empresa"
               " and S.Serie_Lote = A.Serie_Lote and S.ID_Lote = A.ID_Lote and S.ID_Almoxarifado = A.ID_Almoxarifado"
               " and S.ID_Terceiro = A.ID_Terceiro and LC.ID_Localizacao = S.ID_Localizacao), '') as Descricao_Localizacao"
               " From PR_Expedicao A"
               " Left Join VD_Pedido B On B.ID_Empresa = A.ID_Empresa and B.ID_Pedido_Venda = A.ID_Pedido_Venda"
               " Left Join VD_Pedido_Item C On C.ID_Empresa = A.ID_Empresa and C.ID_Pedido_Venda = A.ID_Pedido_Venda"
               " and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
               " Left Join CE_Lote D On D.ID_Empresa = A.ID_Empresa and D.Serie_Lote = A.Serie_Lote and D.ID_Lote = A.ID_Lote"
               " Left Join PG_Entrada_Saida M On M.ID_Empresa = A.ID_Empresa and M.ID_Entrada_Saida = A.ID_Entrada_Saida"
               " Where A.ID_Empresa = %4 and (B.ID_Status_Pedido_Venda = 9 or A.ID_Pedido_Venda Is Null)")
        .arg(lugar(QStringLiteral("Bairro_Entrega"), QStringLiteral("Bairro")), estado, municipio, vx::sqlNumber(frmMain->Empresa_Atual),
             Somente_do_Pedido ? tipo : QStringLiteral("Case When IsNull(B.ID_Terceiro, 0) <= 0 Then 'Emitente' Else %1 End").arg(tipo));
}

void TfrmProcura_PR_Ordem_Expedicao::btnFiltrarClick()
{
    const vx::DBDateEdit *datas[] = {dtpInclusao_Inicial,     dtpInclusao_Final,     dtpConclusao_Inicial,   dtpConclusao_Final,
                                     dtpPara_Entrega_Inicial, dtpPara_Entrega_Final, dtpEntrega_PV_Inicial,  dtpEntrega_PV_Final,
                                     dtpCancelamento_Inicial, dtpCancelamento_Final};
    // Stays true while every date is empty; a single bound, even without its pair, already counts
    // as a criterion.
    bool semDatas = true;
    for (const vx::DBDateEdit *d : datas)
        semDatas = semDatas && d->isEmpty();
    const QString municipio = edtMunicipio->text().trimmed();
    const QString pedidoCompra = edtPedido_Compra_Cliente->text().trimmed();
    const QString material = edtCodigo_Material_Cliente->text().trimmed();
    // The product group alone is no criterion.
    if (cbTipo_de_Distribuicao->currentIndex() < 0 && edtID_Expedicao->value() == 0 && semDatas && Proc_ID_Pedido_Venda == 0
        && Proc_ID_Resp_Inclusao == 0 && Proc_ID_Resp_Conclusao == 0 && Proc_ID_Resp_Cancelamento == 0
        && dblkpPR_Status_Expedicao->isEmptyValue() && Terceiro == 0 && (ID_Lote == 0 || Serie_Lote.isEmpty()) && Terceiro_Processo == 0
        && dblkp_ID_Pais->isEmptyValue() && dblkp_Codigo_Estado->isEmptyValue() && municipio.isEmpty() && pedidoCompra.isEmpty()
        && material.isEmpty()) {
        // The dialog still closes as accepted here, with an empty statement that the caller has to
        // recognise. A product group chosen alone also ends here and does not reach the SQL.
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos."));
        // Without this a statement from an earlier use of the same window would be returned as if
        // it belonged to this search.
        Sentenca_SQL.clear();
        accept();
        return;
    }
    // The return leaves the dialog open and Sentenca_SQL unchanged, so the user can complete the
    // place and try again.
    if (!municipio.isEmpty() && (dblkp_ID_Pais->isEmptyValue() || dblkp_Codigo_Estado->isEmptyValue())) {
        vx::information(QStringLiteral("Para Filtrar por Município é necessário selecionar o Pais e Estado"));
        return;
    }
    QString s;
    if (!Retornar_Campos_Detalhados) {
        // Both starting statements end inside a Where that already has a condition, which is why
        // each clause added from here on begins with " and ".
        s = QStringLiteral("Select A.* From PR_Expedicao A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    } else {
        s = Sentenca_Detalhada();
        // Drops an expedition as soon as one of its loading items has a status other than 2; one
        // with no loading items, or with all of them in status 2, stays listed.
        if (Nao_Listar_Itens_em_Carregamento)
            s += QStringLiteral(" and Not Exists (Select 1 From FA_Carregamento_Item CI Where CI.ID_Expedicao = A.ID_Expedicao"
                                " and CI.ID_Status_Carregamento_Item <> 2)");
        // The detailed list is tied to one status, 4 or 1. A status chosen in the combo is added
        // further down as a second condition, and a row has to meet both.
        s += QStringLiteral(" and A.ID_Status_Expedicao = ") + (Seleciona_Aguardando_Liberacao_Credito ? QStringLiteral("4") : QStringLiteral("1"));
    }
    // This piece is placed inside Exists subqueries and tied to the outer row through A. Exists
    // tests the sales order without multiplying rows as a join could. An expedition without a
    // sales order finds no P row, so it fails every criterion built on this piece.
    const QString pedidoDaOrdem = QStringLiteral("From VD_Pedido P Where P.ID_Empresa = A.ID_Empresa"
                                                 " and P.ID_Pedido_Venda = A.ID_Pedido_Venda");
    // Index 0 is a real choice here, so the test is for 0 or more, and one is added to reach the
    // stored ID.
    if (cbTipo_de_Distribuicao->currentIndex() >= 0)
        s += QStringLiteral(" and Exists (Select 1 %1 and P.ID_Tipo_Distribuicao = %2)")
                 .arg(pedidoDaOrdem, vx::sqlNumber(cbTipo_de_Distribuicao->currentIndex() + 1));
    if (edtID_Expedicao->value() > 0)
        s += QStringLiteral(" and A.ID_Expedicao = ") + vx::sqlNumber(edtID_Expedicao->value());
    // Testing the order number is enough, because the item and the date are set along with it.
    if (Proc_ID_Pedido_Venda > 0)
        s += QStringLiteral(" and A.ID_Pedido_Venda = %1 and A.ID_Pedido_Venda_Item = %2 and A.Data_Entrega_Item_PV = %3")
                 .arg(vx::sqlNumber(Proc_ID_Pedido_Venda), vx::sqlNumber(Proc_ID_Pedido_Venda_Item), vx::sqlDate(Proc_Data_Entrega_Item_PV));
    if (Terceiro > 0)
        s += QStringLiteral(" and Exists (Select 1 %1 and P.ID_Terceiro = %2)").arg(pedidoDaOrdem, vx::sqlNumber(Terceiro));
    if (Terceiro_Processo > 0)
        s += QStringLiteral(" and A.ID_Terceiro_Processo = ") + vx::sqlNumber(Terceiro_Processo);
    // Zero means that no person was picked and adds nothing. The column name is pasted into the
    // SQL as it is, so it has to be a literal from this code.
    const auto igual = [&](const char *campo, int valor) {
        if (valor > 0)
            s += QStringLiteral(" and A.%1 = %2").arg(QLatin1String(campo), vx::sqlNumber(valor));
    };
    igual("ID_Resp_Inclusao", Proc_ID_Resp_Inclusao);
    igual("ID_Resp_Conclusao", Proc_ID_Resp_Conclusao);
    igual("ID_Resp_Cancelamento", Proc_ID_Resp_Cancelamento);
    if (!dblkpPR_Status_Expedicao->isEmptyValue())
        s += QStringLiteral(" and A.ID_Status_Expedicao = ") + vx::sqlNumber(dblkpPR_Status_Expedicao->keyValue().toInt());
    // The group is not stored on the order item, so the path goes from item to product, to product
    // type, to group.
    if (!dblkpGrupo_Produto->isEmptyValue())
        s += QStringLiteral(" and Exists (Select 1 From VD_Pedido_Item I, CE_Produto PR, CE_Tipo_Produto TP"
                            " Where I.ID_Pedido_Venda = A.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                            " and PR.ID_Produto = I.ID_Produto and TP.ID_Tipo_Produto = PR.ID_Tipo_Produto and TP.ID_Grupo_Produto = %1)")
                 .arg(vx::sqlNumber(dblkpGrupo_Produto->keyValue().toInt()));
    // Column i belongs to the dates at 2i and 2i + 1 in the array below: i = 3 pairs
    // Data_Cancelamento with positions 6 and 7. Cancellation comes before the sales order's
    // delivery date here, unlike in the array at the top of this method, so the two can't be
    // exchanged.
    const char *const colunas[] = {"Data_Inclusao", "Data_Conclusao", "Data_para_Entrega", "Data_Cancelamento", "Data_Entrega_Item_PV"};
    const vx::DBDateEdit *ordem[] = {dtpInclusao_Inicial,     dtpInclusao_Final,       dtpConclusao_Inicial, dtpConclusao_Final,
                                     dtpPara_Entrega_Inicial, dtpPara_Entrega_Final,   dtpCancelamento_Inicial, dtpCancelamento_Final,
                                     dtpEntrega_PV_Inicial,   dtpEntrega_PV_Final};
    for (int i = 0; i < 5; ++i) {
        // Each bound is added on its own, so a period may be open at either end. The upper one
        // goes through sqlPeriodEnd() instead of sqlDate(), so the two calls are not
        // interchangeable.
        if (!ordem[2 * i]->isEmpty())
            s += QStringLiteral(" and A.%1 >= %2").arg(QLatin1String(colunas[i]), vx::sqlDate(ordem[2 * i]->date()));
        if (!ordem[2 * i + 1]->isEmpty())
            s += QStringLiteral(" and A.%1 <= %2").arg(QLatin1String(colunas[i]), vx::sqlPeriodEnd(ordem[2 * i + 1]->date()));
    }
    // Both parts are required, as in the test for missing criteria above, so half a lot neither
    // counts as a criterion nor filters.
    if (ID_Lote > 0 && !Serie_Lote.isEmpty())
        s += QStringLiteral(" and A.ID_Lote = %1 and A.Serie_Lote = %2").arg(vx::sqlNumber(ID_Lote), vx::sqlText(Serie_Lote.trimmed()));
    // The place criteria look at the customer's register, whereas the detailed Select shows the
    // delivery address first. A listed state or municipality can therefore differ from the one
    // searched for.
    const QString terceiroDoPedido = QStringLiteral("From VD_Pedido P, PG_Terceiro T Where P.ID_Empresa = A.ID_Empresa"
                                                    " and P.ID_Pedido_Venda = A.ID_Pedido_Venda and T.ID_Terceiro = P.ID_Terceiro");
    // The municipality is matched to the customer by country, state and ID, and the typed text is
    // then compared with its name as a pattern.
    if (!municipio.isEmpty())
        s += QStringLiteral(" and Exists (Select 1 From VD_Pedido P, PG_Terceiro T, PG_Municipio U Where P.ID_Empresa = A.ID_Empresa"
                            " and P.ID_Pedido_Venda = A.ID_Pedido_Venda and T.ID_Terceiro = P.ID_Terceiro and U.ID_Pais = T.ID_Pais"
                            " and U.Codigo_Estado = T.Codigo_Estado and U.ID_Municipio = T.ID_Municipio and U.Nome_Municipio like %1)")
                 .arg(vx::padraoLike(municipio));
    // Country and state are separate clauses; without a municipality, either may be given alone.
    if (!dblkp_ID_Pais->isEmptyValue())
        s += QStringLiteral(" and Exists (Select 1 %1 and T.ID_Pais = %2)").arg(terceiroDoPedido, vx::sqlNumber(dblkp_ID_Pais->keyValue().toInt()));
    if (!dblkp_Codigo_Estado->isEmptyValue())
        s += QStringLiteral(" and Exists (Select 1 %1 and T.Codigo_Estado = %2)")
                 .arg(terceiroDoPedido, vx::sqlNumber(dblkp_Codigo_Estado->keyValue().toInt()));
    // The pattern can contain percent signs. Passing both values in one arg() call keeps them from
    // being taken for markers, which chained calls would not guarantee.
    if (!pedidoCompra.isEmpty())
        s += QStringLiteral(" and Exists (Select 1 %1 and P.Pedido_Compra_Cliente like %2)").arg(pedidoDaOrdem, vx::padraoLike(pedidoCompra));
    // This code belongs to the order item, so the item number is compared as well; without it, a
    // match on one item would bring in the expeditions of its whole order.
    if (!material.isEmpty())
        s += QStringLiteral(" and Exists (Select 1 From VD_Pedido_Item I Where I.ID_Pedido_Venda = A.ID_Pedido_Venda"
                            " and I.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item and I.Codigo_Material_no_Cliente like %1)")
                 .arg(vx::padraoLike(material));
    // A representative sees only his customers' orders; a user with linked representatives, theirs.
    const QString representantes = QStringLiteral(" and Exists (Select 1 %1 and Exists (Select 1 From PG_Terceiro_Representante R"
                                                  " Where R.ID_Terceiro = P.ID_Terceiro and R.ID_Representante In (%2)))");
    // The user's own representative takes precedence and the linked list is then not looked at.
    // With neither, no restriction is added. When one applies, expeditions without a sales order
    // disappear, since the restriction works through the order's customer.
    if (frmMain->ID_Representante_Atual > 0)
        s += representantes.arg(pedidoDaOrdem, vx::sqlNumber(frmMain->ID_Representante_Atual));
    else if (const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed(); !vinculados.isEmpty()) {
        // A list that does not read as numbers lets nothing through.
        const std::optional<QString> lista = vx::sqlNumberList(vinculados);
        // A missing result and an empty one are treated alike. Leaving the clause out instead
        // would show this user every customer's orders, and an empty In () is not valid SQL.
        s += lista && !lista->isEmpty() ? representantes.arg(pedidoDaOrdem, *lista) : QStringLiteral(" and 1 = 0");
    }
    // The ordering goes last because anything appended after it would fall outside the Where. The
    // field is assigned once the text is complete.
    Sentenca_SQL = s + QStringLiteral(" Order By A.ID_Expedicao");
    accept();
}

void TfrmProcura_PR_Ordem_Expedicao::showEvent(QShowEvent *event)
{
    // Callers that know the window only by its registered name set these flags as properties; they
    // are moved to the fields here, before the user can press Filtrar.
    vx::takeProperty(this, "Retornar_Campos_Detalhados", Retornar_Campos_Detalhados);
    vx::takeProperty(this, "Seleciona_Aguardando_Liberacao_Credito", Seleciona_Aguardando_Liberacao_Credito);
    vx::takeProperty(this, "Nao_Listar_Itens_em_Carregamento", Nao_Listar_Itens_em_Carregamento);
    QDialog::showEvent(event);
}

void TfrmProcura_PR_Ordem_Expedicao::done(int result)
{
    // Runs for both acceptance and cancellation, ahead of the base call that closes the dialog.
    // After a cancellation the property holds the text of the last completed search, or nothing if
    // there was none. An empty text is also what an accepted search without criteria gives, so the
    // dialog's result is needed to tell them apart.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_PR_Ordem_Expedicao()
{
    // The text is the key by which other windows open this dialog through the registry.
    vx::registerWindow<TfrmProcura_PR_Ordem_Expedicao>(QStringLiteral("TfrmProcura_PR_Ordem_Expedicao"));
}
