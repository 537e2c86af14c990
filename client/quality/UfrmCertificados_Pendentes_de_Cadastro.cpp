/*
 * Lists the lots whose quality certificate is still to be registered, deletes chosen entries on
 * the server and prints the list. Montar_Sentenca_SQL turns the options and the customer into one
 * select; Carregar_Certificados_Pendentes keeps it in Sentenca_SQL_Padrao and loads the dataset
 * behind the grid. Deletion sends one XML command per selected row and reloads with the kept
 * select, so the list stays the one the user was looking at. Printing works on a clone of the
 * loaded dataset. Changed options or a new customer take effect only when the list is filtered
 * again.
 */
#include "client/quality/UfrmCertificados_Pendentes_de_Cadastro.h"

#include "client/quality/Procuras_Qualidade.h"
#include "client/quality/RptCertificados_Pendentes_de_Cadastro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

namespace Certificados_Pendentes_Janela {

// What both row sets give, in the grid's order (the list's fields follow the select), so that
// the union lines them up: the listing user's name and the expression of "Possui NF Emitida".
QString colunasCertificadosPendentes(const QString &usuario, const QString &notaFiscalEmitida)
{
    // Lote joins the series and the number padded to six digits: series B and lot 1234 give
    // Right('0000001234', 6) = '001234', so 'B001234', the seven characters of the field declared
    // for it. The text relies on the aliases T, I, CP, L, GE, TA and EF, which both selects must
    // define. One arg call fills both placeholders, so a percent sign inside an argument isn't
    // taken for another placeholder.
    return QStringLiteral("T.Razao_Social as Razao_Cliente, I.ID_Pedido_Venda,"
                          " CP.Serie_Lote + Right('000000' + Convert(varchar, CP.ID_Lote), 6) as Lote, L.Descricao_Lote,"
                          " Convert(float, I.Qtde_Total_Pedida_Item_PV) as Qtde_Total_Pedida_Item_PV,"
                          " I.Descricao_Material_PV as Produto_Vendido, I.Observacao_PV, I.Cod_Tipo_Revestimento,"
                          " I.Revest_Espessura_Camada_PV, IsNull(GE.Descr_Grau_Estampagem, '') as Descr_Grau_Estampagem,"
                          " IsNull(TA.Descr_Tipo_Acabamento, '') as Descr_Tipo_Acabamento, I.Dureza_Item_PV, I.Lim_Escoamento_PV,"
                          " I.Lim_Resistencia_PV, I.Embutimento_Item_PV, I.Perc_Alongamento_PV, I.Perc_Carbono_PV, I.Perc_Manganes_PV,"
                          " (Select EN.Descricao_Entidade From CA_Entidade EN Where EN.ID_Entidade = %1) as Emissor,"
                          " CP.ID_Certificado, CP.Serie_Lote, CP.ID_Lote, I.ID_Pedido_Venda_Item,"
                          " IsNull(EF.Nome_Fantasia_Empresa, '') as Faturamento_Por, CP.ID_Empresa, %2 as Possui_Nota_Fiscal_Emitida")
        .arg(usuario, notaFiscalEmitida);
}

QString textoCampo(const vx::ClientDataSet &ds, const QString &campo)
{
    // Trimmed because a fixed-length column can come padded with spaces, which should not reach
    // the command.
    return ds.fieldByName(campo)->asString().trimmed();
}

QString inteiroCampo(const vx::ClientDataSet &ds, const QString &campo)
{
    // Null becomes 0 and not an empty text. Both selects list only entries whose ID_Certificado is
    // null, so 0 is what id_certificado carries in the deletion.
    const vx::Field *f = ds.fieldByName(campo);
    return QString::number(f->isNull() ? 0 : f->asInteger());
}

} // namespace Certificados_Pendentes_Janela

using namespace Certificados_Pendentes_Janela;

TfrmCertificados_Pendentes_de_Cadastro::TfrmCertificados_Pendentes_de_Cadastro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCertificados_Pendentes_de_Cadastro"));
    setWindowTitle(QStringLiteral("Certificados Pendentes de Cadastro"));
    vx::FormBuilder form(this);

    auto opcoes = form.row();
    const auto opcao = [&](const char *nome, const char *legenda) {
        const QString texto = QString::fromUtf8(legenda);
        auto *caixa = opcoes.add<QCheckBox>(QString::fromLatin1(nome), nullptr, texto);
        caixa->setText(texto);
        // All three start checked, so the first load already asks for ready materials with balance
        // and at most 300 rows. No signal is connected: a change waits for the filter button.
        caixa->setChecked(true);
        return caixa;
    };
    chkApenas_Materiais_Prontos = opcao("chkApenas_Materiais_Prontos", "Apenas Materiais Prontos");
    chkListar_300_Primeiros = opcao("chkListar_300_Primeiros", "Listar Somente os 300 primeiros itens");
    chkApenas_Materiais_com_Saldo = opcao("chkApenas_Materiais_com_Saldo", "Apenas Materiais com Saldo");
    opcoes.stretch();

    auto cliente = form.row();
    QLabel *lblCliente = cliente.label(QStringLiteral("lblCliente"), QStringLiteral("Cliente:"));
    edtCliente = cliente.add<QLineEdit>(QStringLiteral("edtCliente"));
    lblCliente->setBuddy(edtCliente);
    // Typing is shut off because the filter uses ID_Terceiro_Busca and not this text; both change
    // together in btnProcura_ClienteClick.
    edtCliente->setReadOnly(true);
    edtCliente->setFixedWidth(edtCliente->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('X'))) + 12);
    btnProcura_Cliente = cliente.add<QToolButton>(QStringLiteral("btnProcura_Cliente"), nullptr, QStringLiteral("Procurar Cliente"));
    btnProcura_Cliente->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Cliente, [this] { btnProcura_ClienteClick(); });
    cliente.stretch();
    btnFiltrar = cliente.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });

    // Grid order and titles; the keys the deletion sends stay hidden.
    vx::declareFields(cdsCQ_Certificado_Pendente,
                      {{"Razao_Cliente", "Cliente", vx::FieldType::String, 60},
                       {"ID_Pedido_Venda", "Pedido", vx::FieldType::Integer},
                       {"Lote", "Nº de Lote", vx::FieldType::String, 7},
                       {"Descricao_Lote", "Descrição do Lote", vx::FieldType::String, 200},
                       {"Qtde_Total_Pedida_Item_PV", "Quantidade", vx::FieldType::Float},
                       {"Produto_Vendido", "Material Vendido", vx::FieldType::String, 80},
                       {"Observacao_PV", "Observação", vx::FieldType::String, 400},
                       {"Cod_Tipo_Revestimento", "Tp. Revest.", vx::FieldType::String, 10},
                       {"Revest_Espessura_Camada_PV", "Espess. Camada", vx::FieldType::String},
                       {"Descr_Grau_Estampagem", "Grau Estampagem", vx::FieldType::String, 100, vx::Hidden},
                       {"Descr_Tipo_Acabamento", "Tipo Acabamento", vx::FieldType::String, 100},
                       {"Dureza_Item_PV", "Dureza", vx::FieldType::String},
                       {"Lim_Escoamento_PV", "Lim. Esc.", vx::FieldType::String},
                       {"Lim_Resistencia_PV", "Lim.Resist.", vx::FieldType::String},
                       {"Embutimento_Item_PV", "Embutimento", vx::FieldType::String},
                       {"Perc_Alongamento_PV", "Perc.Along.", vx::FieldType::String},
                       {"Perc_Carbono_PV", "Perc. Cb", vx::FieldType::String},
                       {"Perc_Manganes_PV", "Perc. Mn", vx::FieldType::String},
                       {"Emissor", "", vx::FieldType::String, 60},
                       {"ID_Certificado", "", vx::FieldType::Integer, 0, vx::Hidden},
                       {"Serie_Lote", "", vx::FieldType::FixedString, 1, vx::Hidden},
                       {"ID_Lote", "", vx::FieldType::Integer, 0, vx::Hidden},
                       {"ID_Pedido_Venda_Item", "", vx::FieldType::Integer, 0, vx::Hidden},
                       {"Faturamento_Por", "Faturamento Por:", vx::FieldType::String, 60},
                       {"ID_Empresa", "", vx::FieldType::Integer, 0, vx::Hidden},
                       {"Possui_Nota_Fiscal_Emitida", "Possui NF Emitida", vx::FieldType::String, 3}});
    // Display only: order 1234 shows as 001234, while the field keeps the number that the deletion
    // sends.
    cdsCQ_Certificado_Pendente.fieldByName(QStringLiteral("ID_Pedido_Venda"))->setDisplayFormat(QStringLiteral("000000"));
    cdsCQ_Certificado_Pendente.fieldByName(QStringLiteral("Qtde_Total_Pedida_Item_PV"))->setDisplayFormat(QStringLiteral("0.000"));
    cdsCQ_Certificado_Pendente.bind(frmMain->Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Pendente"));

    dbgCertificados_Pendentes = form.add(QStringLiteral("dbgCertificados_Pendentes"), new vx::DBGrid(&dsCQ_Certificado_Pendente),
                                         QStringLiteral("Certificados Pendentes de Cadastro"));
    dbgCertificados_Pendentes->setReadOnly(true);
    dbgCertificados_Pendentes->setMultiSelect(true);
    dbgCertificados_Pendentes->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
    PopupMenu1 = vx::named(new QMenu(this), QStringLiteral("PopupMenu1"));
    mniExcluir_Pendencia = PopupMenu1->addAction(QStringLiteral("Excluir Pendência de Certificado"));
    mniExcluir_Pendencia->setObjectName(QStringLiteral("mniExcluir_Pendencia"));
    QObject::connect(mniExcluir_Pendencia, &QAction::triggered, this, [this] { vx::guarded([this] { mniExcluir_PendenciaClick(); }); });
    // With this policy Qt emits the signal connected below instead of handling the menu itself.
    // For a scroll area the point comes in viewport coordinates, so it is mapped from the
    // viewport; mapped from the grid, the menu could open beside the mouse.
    dbgCertificados_Pendentes->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgCertificados_Pendentes, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(dbgCertificados_Pendentes->viewport()->mapToGlobal(p)); });

    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    btnFechar = botoes.button(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), [this] { close(); });
    resize(1180, 660);

    // Comes last, because the select reads the check boxes and the loading needs the bound
    // dataset.
    Carregar_Certificados_Pendentes();
}

TfrmCertificados_Pendentes_de_Cadastro::~TfrmCertificados_Pendentes_de_Cadastro() = default;

// Builds two selects with the same column list and joins them with Union. The values put into the
// text are numbers formatted by vx::sqlNumber. The method changes no state, but it needs the check
// boxes to exist.
QString TfrmCertificados_Pendentes_de_Cadastro::Montar_Sentenca_SQL() const
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);

    // Open orders' entries; the options and the customer narrow only these. "Possui NF
    // Emitida": an invoice in billing status 2 or 3 carried the lot for that order item.
    QStringList condicoes{QStringLiteral("CP.ID_Empresa = ") + empresa, QStringLiteral("CP.ID_Certificado Is Null"),
                          QStringLiteral("P.ID_Status_Pedido_Venda In (1, 2, 3, 4, 9)"), QStringLiteral("I.ID_Status_Pedido_Item = 1")};
    // Ready means a PR_Expedicao row for the same company, lot and order item in a status other
    // than 3. Exists tests this without repeating the entry when several rows match.
    if (chkApenas_Materiais_Prontos->isChecked())
        condicoes << QStringLiteral("Exists (Select 1 From PR_Expedicao EX Where EX.ID_Empresa = CP.ID_Empresa"
                                    " and EX.Serie_Lote = CP.Serie_Lote and EX.ID_Lote = CP.ID_Lote and EX.ID_Pedido_Venda = CP.ID_Pedido_Venda"
                                    " and EX.ID_Pedido_Venda_Item = CP.ID_Pedido_Venda_Item and EX.ID_Status_Expedicao <> 3)");
    // Only positive balances are added: 2.5 and -1 give 2.5 and keep the lot. With no positive
    // balance the Sum is null, the comparison isn't true and the entry drops out.
    if (chkApenas_Materiais_com_Saldo->isChecked())
        condicoes << QStringLiteral("0 < (Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S Where S.ID_Empresa = CP.ID_Empresa"
                                    " and S.Serie_Lote = CP.Serie_Lote and S.ID_Lote = CP.ID_Lote and S.Saldo_Atual_Lote > 0)");
    if (ID_Terceiro_Busca > 0)
        condicoes << QStringLiteral("P.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Busca);
    // Refers to CP of the surrounding select, so it works only where CQ_Certificado_Pendente has
    // that alias. The second select passes 'Sim' directly, since each of its rows comes from an
    // invoice.
    const QString notaFiscalEmitida =
        QStringLiteral("Case When Exists (Select 1 From FA_Nota_Fiscal_Item NFE, FA_Nota_Fiscal NFC"
                       " Where NFC.ID_Serie = NFE.ID_Serie and NFC.ID_Nota_Fiscal = NFE.ID_Nota_Fiscal"
                       " and NFC.ID_Status_Faturamento In (2, 3) and NFC.ID_Empresa = CP.ID_Empresa"
                       " and NFE.Serie_Lote_Item_Fat = CP.Serie_Lote and NFE.ID_Lote_Item_Fat = CP.ID_Lote"
                       " and NFE.ID_Pedido_Venda = CP.ID_Pedido_Venda and NFE.ID_Pedido_Venda_Item = CP.ID_Pedido_Venda_Item)"
                       " Then 'Sim' Else 'Não' End");
    // The inner joins drop an entry whose order, item or customer isn't found. The left joins keep
    // one with no match in CE_Lote, CQ_Grau_Estampagem, CQ_Tipo_Acabamento or PG_Empresa; for the
    // last three the column list gives '' instead of null.
    const auto pendentes =
        QStringLiteral("Select %1 From CQ_Certificado_Pendente CP"
                       " Inner Join VD_Pedido P On P.ID_Pedido_Venda = CP.ID_Pedido_Venda"
                       " Inner Join VD_Pedido_Item I On I.ID_Pedido_Venda = CP.ID_Pedido_Venda"
                       " and I.ID_Pedido_Venda_Item = CP.ID_Pedido_Venda_Item"
                       " Inner Join PG_Terceiro T On T.ID_Terceiro = P.ID_Terceiro"
                       " Left Join CE_Lote L On L.ID_Empresa = CP.ID_Empresa and L.Serie_Lote = CP.Serie_Lote and L.ID_Lote = CP.ID_Lote"
                       " Left Join CQ_Grau_Estampagem GE On GE.ID_Grau_Estampagem = I.ID_Grau_Estampagem"
                       " Left Join CQ_Tipo_Acabamento TA On TA.ID_Tipo_Acabamento = I.ID_Tipo_Acabamento"
                       " Left Join PG_Empresa EF On EF.ID_Empresa = P.ID_Empresa_Fat_Transferencia"
                       " Where %2")
            .arg(colunasCertificadosPendentes(usuario, notaFiscalEmitida), condicoes.join(QStringLiteral(" and ")));

    // Lots invoiced (billing status 3) from July 2014 on whose entry is still pending; the
    // invoice's third party is the customer.
    const auto faturados =
        QStringLiteral("Select %1 From FA_Nota_Fiscal NF"
                       " Inner Join FA_Nota_Fiscal_Item NFI On NFI.ID_Serie = NF.ID_Serie and NFI.ID_Nota_Fiscal = NF.ID_Nota_Fiscal"
                       " Inner Join CQ_Certificado_Pendente CP On CP.ID_Empresa = NF.ID_Empresa and CP.Serie_Lote = NFI.Serie_Lote_Item_Fat"
                       " and CP.ID_Lote = NFI.ID_Lote_Item_Fat and CP.ID_Pedido_Venda = NFI.ID_Pedido_Venda"
                       " and CP.ID_Pedido_Venda_Item = NFI.ID_Pedido_Venda_Item"
                       " Inner Join VD_Pedido P On P.ID_Pedido_Venda = CP.ID_Pedido_Venda"
                       " Inner Join VD_Pedido_Item I On I.ID_Pedido_Venda = CP.ID_Pedido_Venda"
                       " and I.ID_Pedido_Venda_Item = CP.ID_Pedido_Venda_Item"
                       " Inner Join PG_Terceiro T On T.ID_Terceiro = NF.ID_Terceiro"
                       " Left Join CE_Lote L On L.ID_Empresa = CP.ID_Empresa and L.Serie_Lote = CP.Serie_Lote and L.ID_Lote = CP.ID_Lote"
                       " Left Join CQ_Grau_Estampagem GE On GE.ID_Grau_Estampagem = I.ID_Grau_Estampagem"
                       " Left Join CQ_Tipo_Acabamento TA On TA.ID_Tipo_Acabamento = I.ID_Tipo_Acabamento"
                       " Left Join PG_Empresa EF On EF.ID_Empresa = P.ID_Empresa_Fat_Transferencia"
                       " Where NF.ID_Empresa = %2 and NF.ID_Status_Faturamento = 3 and NF.Data_Emissao_NF_Fat >= '20140701'"
                       " and CP.ID_Certificado Is Null and P.ID_Status_Pedido_Venda In (9, 10) and I.ID_Status_Pedido_Item = 3")
            .arg(colunasCertificadosPendentes(usuario, QStringLiteral("'Sim'")), empresa);

    // "Select Top 300 *" or "Select *" over the union of the two.
    const QString limite = chkListar_300_Primeiros->isChecked() ? QStringLiteral(" Top 300") : QString();
    // The halves ask for different item statuses, 1 and 3, so an order item isn't expected in
    // both. Union, unlike Union All, also merges equal rows, as when a lot of one item is on two
    // invoices to the same customer. Top cuts after the final ordering, so the 300 are the first
    // by customer, order and item over both halves together.
    return QStringLiteral("Select") + limite + QStringLiteral(" * From (") + pendentes + QStringLiteral(" Union ") + faturados
           + QStringLiteral(") X Order By Razao_Cliente, ID_Pedido_Venda, ID_Pedido_Venda_Item, Serie_Lote, ID_Lote");
}

void TfrmCertificados_Pendentes_de_Cadastro::Carregar_Certificados_Pendentes()
{
    // Kept for the reload after a deletion. The wait message is a local object, so it lasts until
    // the method ends, also when the loading throws.
    Sentenca_SQL_Padrao = Montar_Sentenca_SQL();
    Mensagem_Aguarde aguarde;
    Reabrir_Tabela(cdsCQ_Certificado_Pendente, Sentenca_SQL_Padrao);
}

void TfrmCertificados_Pendentes_de_Cadastro::btnProcura_ClienteClick()
{
    // Both start as no customer: if the search returns without setting them, the filter and the
    // box are cleared together. The list itself waits for the filter button.
    qint64 terceiro = 0;
    QString razaoSocial;
    Procurar_Terceiro(this, 1, {}, terceiro, razaoSocial);
    ID_Terceiro_Busca = int(terceiro);
    edtCliente->setText(razaoSocial);
}

void TfrmCertificados_Pendentes_de_Cadastro::btnFiltrarClick()
{
    Carregar_Certificados_Pendentes();
}

// Sends the deletion of each selected row, reloads the list and puts the cursor back near the last
// row sent. With nothing selected the loop is skipped and only the reload happens.
void TfrmCertificados_Pendentes_de_Cadastro::mniExcluir_PendenciaClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a exclusão do(s) registro(s) selecionado(s) ?")))
        return;
    vx::ClientDataSet &ds = cdsCQ_Certificado_Pendente;
    int posicao = ds.recNo();
    // The grid gives its selection in the list's order, which is the order the walk sends in.
    for (const vx::Bookmark marcado : dbgCertificados_Pendentes->selectedBookmarks()) {
        // textoCampo and inteiroCampo read the current record, so the dataset must stand on the
        // marked row before the command is built.
        ds.gotoBookmark(marcado);
        posicao = ds.recNo();
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("excluir_certificados_pendentes"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), textoCampo(ds, QStringLiteral("Serie_Lote")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), inteiroCampo(ds, QStringLiteral("ID_Lote")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), inteiroCampo(ds, QStringLiteral("ID_Pedido_Venda")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), inteiroCampo(ds, QStringLiteral("ID_Pedido_Venda_Item")));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_certificado"), inteiroCampo(ds, QStringLiteral("ID_Certificado")));
        // The element names are part of the text sent to the server, so their spelling can't
        // change on this side alone.
        Adicionar_Elemento_XML(comando, QStringLiteral("somente_certicado_pendente"), QStringLiteral("S"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_exclusao"), QString::number(frmMain->Entidade_Atual));
        Mensagem_Aguarde aguarde;
        Enviar_Comando_SCQ(Texto_Comando_XML(comando));
    }
    {
        // Uses the kept select and not a new one, so options changed without filtering don't alter
        // the list here. The block ends the wait message before the cursor and the focus move.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(ds, Sentenca_SQL_Padrao);
    }
    // The list may be shorter now. With 10 rows and the last two gone, posicao is 10 and
    // recordCount 8, so the cursor goes to row 8; with rows 2 and 3 gone it goes to row 3, which
    // was row 5.
    if (!ds.isEmpty())
        ds.setRecNo(std::min(posicao, ds.recordCount()));
    dbgCertificados_Pendentes->setFocus();
}

void TfrmCertificados_Pendentes_de_Cadastro::btnImprimirClick()
{
    // A local object: the preview must be over when Visualizar returns, because the report is
    // destroyed at the end of this method.
    TRptCertificados_Pendentes_de_Cadastro relatorio;
    relatorio.qrlRazao_Social_Empresa->setText(Retornar_Razao_Social_Empresa(frmMain->Empresa_Atual));
    // The clone has its own cursor over the loaded rows, so printing walks them without moving the
    // grid's current row. It prints the list as last loaded, whatever the options say now.
    relatorio.cdsCertificado_Relatorio.cloneCursor(cdsCQ_Certificado_Pendente);
    relatorio.Visualizar(this);
    relatorio.cdsCertificado_Relatorio.close();
}

void registerWindows_UfrmCertificados_Pendentes_de_Cadastro()
{
    vx::registerWindow<TfrmCertificados_Pendentes_de_Cadastro>(QStringLiteral("TfrmCertificados_Pendentes_de_Cadastro"));
}
