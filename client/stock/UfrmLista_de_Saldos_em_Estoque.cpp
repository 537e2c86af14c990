/*
 * Asks for a filter, sends it to the server as an XML request and shows the lots of the answer in
 * an in-memory table. The first activation runs this path by itself, with the values an opener
 * suggested; the filter button repeats it, and some row actions repeat only the request, which is
 * kept in XML_Input_Atual. The row buttons pass the current lot to other windows. A double click
 * stores the lot in the members and accepts the dialog, and done() publishes those members as
 * properties for the opener.
 */
#include "client/stock/UfrmLista_de_Saldos_em_Estoque.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Acoes_Lote.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QScopeGuard>
#include <QToolButton>

#include <type_traits>

TfrmLista_de_Saldos_em_Estoque::TfrmLista_de_Saldos_em_Estoque(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLista_de_Saldos_em_Estoque"));
    setWindowTitle(QStringLiteral("Procura de Lotes"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(774, 446);

    using vx::FieldType;
    // The hidden columns carry the keys that the row actions and the selection need.
    // Enviar_Filtro_e_Carregar_Lotes fills the columns by position, so a change of this order has
    // to be made there too.
    vx::declareFields(tblSaldos_em_Estoque, {{"Serie_Lote", "Serie_Lote", FieldType::String, 2, vx::Hidden},
                                             {"ID_Lote", "ID_Lote", FieldType::Integer, 0, vx::Hidden},
                                             {"ID_Almoxarifado", "ID_Almoxarifado", FieldType::Integer, 0, vx::Hidden},
                                             {"ID_Terceiro", "ID_Terceiro", FieldType::Integer, 0, vx::Hidden},
                                             {"Lote", "Lote", FieldType::String, 8},
                                             {"Descricao_Lote", "Descrição", FieldType::String, 80},
                                             {"Saldo_Atual_Lote", "Saldo Atual", FieldType::BCD},
                                             {"Qtde_Reservada_Lote", "Qtde. Reservada", FieldType::BCD},
                                             {"Dias_no_Estoque", "Dias no Estoque", FieldType::Integer},
                                             {"ID_Produto", "ID_Produto", FieldType::Integer, 0, vx::Hidden},
                                             {"ID_Qualid_Material", "ID_Qualid_Material", FieldType::Integer, 0, vx::Hidden}});
    // Quantities keep three decimals. This has to be set before createDataSet(), which builds the
    // table from the field definitions.
    for (const char *quantidade : {"Saldo_Atual_Lote", "Qtde_Reservada_Lote"})
        tblSaldos_em_Estoque.fieldByName(QLatin1String(quantidade))->setPrecision(18, 3);
    tblSaldos_em_Estoque.fieldByName(QStringLiteral("Descricao_Lote"))->setDisplayWidth(70);
    tblSaldos_em_Estoque.createDataSet();
    dsSaldos_em_Estoque.setDataSet(&tblSaldos_em_Estoque);
    dsSaldos_em_Estoque.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    // Each button gets a member function pointer and calls it on this window, so a new action
    // needs only a handler and one line below.
    const auto botao = [&](const char *nome, const char *icone, const char *dica, void (TfrmLista_de_Saldos_em_Estoque::*acao)()) {
        QToolButton *b = bar.button(QLatin1String(nome), QLatin1String(icone), QString::fromUtf8(dica), [this, acao] { (this->*acao)(); });
        b->setFixedSize(31, 31);
        return b;
    };
    using T = TfrmLista_de_Saldos_em_Estoque;
    btnFiltrar = botao("btnFiltrar", "filtrar", "Nova Procura", &T::btnFiltrarClick);
    btnMovimento = botao("btnMovimento", "saldo_movimento", "Movimento", &T::btnMovimentoClick);
    btnRastreamento = botao("btnRastreamento", "saldo_rastreamento", "Rastreamento", &T::btnRastreamentoClick);
    btnSelecionar_Lote = botao("btnSelecionar_Lote", "confirmar", "Selecionar Lote", &T::btnSelecionar_LoteClick);
    btnRastreamento_Qualidade = botao("btnRastreamento_Qualidade", "saldo_qualidade", "Rastreamento da Qualidade",
                                      &T::btnRastreamento_QualidadeClick);
    btnPedidos_Com_Reserva = botao("btnPedidos_Com_Reserva", "saldo_pedidos", "Pedidos com Reserva do Lote Selecionado",
                                   &T::btnPedidos_Com_ReservaClick);
    btnReserva_Lote_Representante = botao("btnReserva_Lote_Representante", "saldo_representantes",
                                          "Reservas de Lote Por Representantes", &T::btnReserva_Lote_RepresentanteClick);
    btnCadastro_Lotes = botao("btnCadastro_Lotes", "saldo_lotes", "Cadastro de Lotes", &T::btnCadastro_LotesClick);
    btnCertificado_de_Qualidade = botao("btnCertificado_de_Qualidade", "saldo_certificado", "Certificado de Qualidade",
                                        &T::btnCertificado_de_QualidadeClick);
    // Hidden from the start; its handler does the same as a double click on the row.
    btnSelecionar_Lote->setVisible(false);

    grdSaldos_em_Estoque = form.add(QStringLiteral("grdSaldos_em_Estoque"), new vx::DBGrid(&dsSaldos_em_Estoque),
                                    QStringLiteral("Lotes"));
    grdSaldos_em_Estoque->setReadOnly(true);
    grdSaldos_em_Estoque->setConfirmDelete(false);
    grdSaldos_em_Estoque->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The defaults leave alignment and format unset, so each column below states only what
    // differs.
    const auto coluna = [](const char *campo, int largura, Qt::Alignment alinhamento = {}, const char *formato = "") {
        vx::DBGridColumn c;
        c.fieldName = QLatin1String(campo);
        c.width = largura;
        c.alignment = alinhamento;
        c.displayFormat = QLatin1String(formato);
        c.readOnly = true;
        return c;
    };
    grdSaldos_em_Estoque->setColumns({coluna("Lote", 0, Qt::AlignCenter), coluna("Descricao_Lote", 417),
                                      coluna("Saldo_Atual_Lote", 0, {}, "0.000"), coluna("Qtde_Reservada_Lote", 0, {}, "0.000"),
                                      coluna("Dias_no_Estoque", 81)});
    grdSaldos_em_Estoque->onDoubleClick = [this] { grdSaldos_em_EstoqueDblClick(); };
}

TfrmLista_de_Saldos_em_Estoque::~TfrmLista_de_Saldos_em_Estoque()
{
    // The data source lets go of the table before the members are destroyed; the grid that uses it
    // is a child widget and goes later still.
    dsSaldos_em_Estoque.setDataSet(nullptr);
}

// The inputs an opener of another area left as properties.
void TfrmLista_de_Saldos_em_Estoque::Ler_Propriedades()
{
    // One reader for members of different types: the type of the member decides how the property
    // is converted.
    const auto ler = [this](const char *nome, auto &campo) {
        const QVariant valor = vx::takeProperty(this, nome);
        // A property that was not given leaves the member at its present value.
        if (!valor.isValid())
            return;
        using C = std::decay_t<decltype(campo)>;
        // The branch is chosen at compile time, so each member type compiles only its own
        // conversion. A double goes through text and accepts both decimal signs: "1,25" becomes
        // "1.25" and then 1.25. The remaining types are read as a 64-bit number and converted to
        // the member's type.
        if constexpr (std::is_same_v<C, QString>)
            campo = valor.toString();
        else if constexpr (std::is_same_v<C, double>)
            campo = valor.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        else
            campo = C(valor.toLongLong());
    };
    ler("ID_Grupo_Produto_Sugerido", ID_Grupo_Produto_Sugerido);
    ler("ID_Tipo_Produto_Sugerido", ID_Tipo_Produto_Sugerido);
    ler("Espessura_Sugerido", Espessura_Sugerido);
    ler("Largura_Sugerido", Largura_Sugerido);
    ler("ID_Qualidade_Material_Sugerido", ID_Qualidade_Material_Sugerido);
    ler("Decapado_Sugerido", Decapado_Sugerido);
    ler("ID_Grupo_Qualidade_Material_Sugerido", ID_Grupo_Qualidade_Material_Sugerido);
    // The lot serves in both directions: it narrows the request on the way in, and done() writes
    // it back under the same names.
    ler("Serie_Lote", Serie_Lote);
    ler("ID_Lote", ID_Lote);
}

void TfrmLista_de_Saldos_em_Estoque::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // This event comes when the window gains activation and when it loses it; only the gain on a
    // visible window counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        vx::guarded([this] { FormActivate(); });
}

void TfrmLista_de_Saldos_em_Estoque::FormActivate()
{
    if (Tela_Ja_Ativada)
        return;
    // Set before the filter opens: closing that modal dialog activates this window again, and
    // without the flag the filter would be asked for a second time.
    Tela_Ja_Ativada = true;
    // The suggestions have to be in the members before the filter dialog copies them.
    Ler_Propriedades();
    Solicitar_Filtro_e_Buscar_Lotes();
}

// Accepting and rejecting both end here, so the opener finds the properties either way. They are
// written before QDialog::done(), which ends the modal loop and lets the opener continue. After a
// rejection they hold whatever the members held.
void TfrmLista_de_Saldos_em_Estoque::done(int result)
{
    setProperty("Serie_Lote", Serie_Lote);
    setProperty("ID_Lote", ID_Lote);
    setProperty("ID_Almoxarifado", ID_Almoxarifado);
    setProperty("ID_Terceiro", ID_Terceiro);
    setProperty("Saldo_Disponivel_Lote", Saldo_Disponivel_Lote.toString());
    // The kept request is dropped with the closing, so a reload is possible only while the window
    // is open.
    XML_Input_Atual = QDomDocument();
    QDialog::done(result);
}

void TfrmLista_de_Saldos_em_Estoque::btnFiltrarClick()
{
    Solicitar_Filtro_e_Buscar_Lotes();
}

// Each call starts from the suggested values in the members, not from what the user chose in the
// previous filter.
void TfrmLista_de_Saldos_em_Estoque::Solicitar_Filtro_e_Buscar_Lotes()
{
    // Declared outside the block so that it outlives the filter dialog, which is destroyed before
    // the request goes out.
    QString pedido;
    {
        TfrmProcura_Saldos_em_Estoque dialogo(this);
        dialogo.Procura_Com_Saldo = true;
        dialogo.Somente_Materiais_Produtivos = true;
        dialogo.Produto_Sugerido.ID_Grupo_Produto = ID_Grupo_Produto_Sugerido;
        dialogo.Produto_Sugerido.ID_Tipo_Produto = ID_Tipo_Produto_Sugerido;
        dialogo.Produto_Sugerido.Espessura = Espessura_Sugerido;
        dialogo.Produto_Sugerido.Largura = Largura_Sugerido;
        dialogo.Produto_Sugerido.ID_Qualidade_Material = ID_Qualidade_Material_Sugerido;
        dialogo.Produto_Sugerido.Material_Decapado = Decapado_Sugerido;
        dialogo.ID_Grupo_de_Qualidade_Selecionada = ID_Grupo_Qualidade_Material_Sugerido;
        vx::showModal(dialogo);
        // Placed before the test so that this window is also brought back when the user cancels
        // the filter.
        vx::reactivateLater(*this);
        // A cancelled filter leaves both the list and the kept request as they were.
        if (!dialogo.Filtro_Solicitado)
            return;
        // The document is kept for Recarregar_Lotes; the text made from it is what is sent now.
        XML_Input_Atual = Montar_Pedido_Lista_Saldos(dialogo, Serie_Lote, ID_Lote);
        pedido = Texto_Comando_XML(XML_Input_Atual);
    }
    Enviar_Filtro_e_Carregar_Lotes(pedido);
}

void TfrmLista_de_Saldos_em_Estoque::Enviar_Filtro_e_Carregar_Lotes(const QString &Pedido)
{
    Mostrar_Mensagem_Aguarde();
    // Runs on each way out, the early return and an exception included, so the waiting message
    // cannot stay on the screen.
    const auto fim = qScopeGuard([this] {
        Esconder_Mensagem_Aguarde();
        vx::reactivateLater(*this);
    });
    const QString resposta = Enviar_Comando_SCE(Pedido);
    // A blank answer keeps the rows already listed.
    if (resposta.trimmed().isEmpty())
        return;
    // The answer is read completely before the table is emptied, so a failure while reading it
    // leaves the old rows in place.
    const std::vector<Saldo_Almoxarifado> arvore = Ler_Arvore_Saldos(resposta);
    // The grid does not follow the single inserts. The guard below is destroyed before the one
    // above, so the controls are live again when the waiting message goes away.
    tblSaldos_em_Estoque.disableControls();
    const auto reativar = qScopeGuard([this] { tblSaldos_em_Estoque.enableControls(); });
    tblSaldos_em_Estoque.emptyDataSet();
    for (const Saldo_Almoxarifado &a : arvore)
        for (const Saldo_Terceiro &t : a.Terceiros)
            for (const Saldo_Produto &p : t.Produtos)
                for (const Saldo_Lote_Arvore &l : p.Lotes) {
                    // The tree of warehouse, owner, product and lot becomes one row per lot, with
                    // the keys of the upper levels repeated in it. A warehouse, owner or product
                    // without lots gives no row.
                    const QString serie = l.Serie_Lote.trimmed();
                    // Values in the order of the field declaration. The keys arrive as text, and a
                    // blank or unreadable one becomes 0. The visible lot joins the series and the
                    // number at six digits: "AB" and "123" give AB000123, which fills the eight
                    // characters of the column.
                    tblSaldos_em_Estoque.appendRecord(
                        {vx::Value(serie), vx::Value(l.ID_Lote.trimmed().toLongLong()),
                         vx::Value(a.ID_Almoxarifado.trimmed().toLongLong()), vx::Value(t.ID_Terceiro.trimmed().toLongLong()),
                         vx::Value(serie + Completar_Zeros_Esquerda(l.ID_Lote.trimmed(), 6)), vx::Value(l.Descricao_Lote.trimmed()),
                         vx::Value(l.Saldo_Lote.toString()), vx::Value(l.Qtde_Reservada_Lote.toString()),
                         vx::Value(l.Dias_no_Estoque.trimmed().toLongLong()), vx::Value(p.ID_Produto.trimmed().toLongLong()),
                         vx::Value(l.ID_Qualid_Material.trimmed().toLongLong())});
                }
    // The last insert left the cursor at the end, so the list is put back on its first row.
    tblSaldos_em_Estoque.first();
}

void TfrmLista_de_Saldos_em_Estoque::grdSaldos_em_EstoqueDblClick()
{
    // All values are read before the table is emptied below, because the helpers read them from
    // the current row.
    Serie_Lote = Texto("Serie_Lote");
    ID_Lote = Inteiro("ID_Lote");
    ID_Almoxarifado = int(Inteiro("ID_Almoxarifado"));
    ID_Terceiro = Inteiro("ID_Terceiro");
    // What is still free: a balance of 12.500 with 2.000 reserved gives 10.500.
    Saldo_Disponivel_Lote = Quantidade("Saldo_Atual_Lote") - Quantidade("Qtde_Reservada_Lote");
    tblSaldos_em_Estoque.emptyDataSet();
    // Leads to done(), which hands the members set above to the opener.
    accept();
}

void TfrmLista_de_Saldos_em_Estoque::btnSelecionar_LoteClick()
{
    grdSaldos_em_EstoqueDblClick();
}

// ---- The row buttons: only on a row with a lot ----

void TfrmLista_de_Saldos_em_Estoque::btnMovimentoClick()
{
    if (Linha_com_Lote())
        Abrir_Movimento_do_Item(this, Posicao_da_Linha(), true);
}

void TfrmLista_de_Saldos_em_Estoque::btnRastreamentoClick()
{
    if (Linha_com_Lote())
        Abrir_Rastreamento_do_Lote(this, Texto("Serie_Lote"), Inteiro("ID_Lote"));
}

void TfrmLista_de_Saldos_em_Estoque::btnRastreamento_QualidadeClick()
{
    if (Linha_com_Lote())
        Abrir_Rastreamento_da_Qualidade(this, int(Inteiro("ID_Qualid_Material")), Texto("Serie_Lote"), Inteiro("ID_Lote"));
}

void TfrmLista_de_Saldos_em_Estoque::btnPedidos_Com_ReservaClick()
{
    // The reload happens only for a row with a lot and when the opened window's routine returns
    // true. It puts the cursor back on the first row.
    if (Linha_com_Lote() && Abrir_Pedidos_com_Reserva_do_Lote(this, Posicao_da_Linha()))
        Recarregar_Lotes();
}

void TfrmLista_de_Saldos_em_Estoque::btnReserva_Lote_RepresentanteClick()
{
    if (Linha_com_Lote() && Abrir_Reservas_do_Lote_por_Representante(this, Posicao_da_Linha()))
        Recarregar_Lotes();
}

void TfrmLista_de_Saldos_em_Estoque::btnCadastro_LotesClick()
{
    if (Linha_com_Lote())
        Abrir_Cadastro_do_Lote(this, Texto("Serie_Lote"), Inteiro("ID_Lote"));
}

void TfrmLista_de_Saldos_em_Estoque::btnCertificado_de_QualidadeClick()
{
    if (Linha_com_Lote())
        Abrir_Certificados_do_Lote(this, Texto("Serie_Lote"), Inteiro("ID_Lote"));
}

// ---- Private routines ----

// The kept request again, without the filter dialog.
void TfrmLista_de_Saldos_em_Estoque::Recarregar_Lotes()
{
    // Rows exist only after a filter was sent, so the row actions that call this find a kept
    // request. The same criteria are sent again, and the server answers with the present balances.
    Enviar_Filtro_e_Carregar_Lotes(Texto_Comando_XML(XML_Input_Atual));
}

bool TfrmLista_de_Saldos_em_Estoque::Linha_com_Lote() const
{
    // Also false on an empty list, because Inteiro() then returns 0; one test covers both cases.
    return Inteiro("ID_Lote") > 0;
}

// The lot position of the current row.
Posicao_do_Lote TfrmLista_de_Saldos_em_Estoque::Posicao_da_Linha() const
{
    // The values follow the member order of Posicao_do_Lote. Balance and reserved quantity are
    // passed separately, not as their difference.
    return {int(Inteiro("ID_Almoxarifado")), Inteiro("ID_Terceiro"), Inteiro("ID_Produto"), Texto("Serie_Lote"),
            Inteiro("ID_Lote"), int(Inteiro("ID_Qualid_Material")), Quantidade("Saldo_Atual_Lote"),
            Quantidade("Qtde_Reservada_Lote")};
}

// A column of the current row; empty, 0 when the list has none.
QString TfrmLista_de_Saldos_em_Estoque::Texto(const char *Campo) const
{
    // The list is tested first because an empty table has no current row to read from.
    return tblSaldos_em_Estoque.isEmpty() ? QString() : tblSaldos_em_Estoque.fieldByName(QLatin1String(Campo))->asString();
}

qint64 TfrmLista_de_Saldos_em_Estoque::Inteiro(const char *Campo) const
{
    return tblSaldos_em_Estoque.isEmpty() ? 0 : tblSaldos_em_Estoque.fieldByName(QLatin1String(Campo))->asInteger();
}

// Returned as a decimal and not as a floating-point number, so the subtraction in the selection
// stays exact.
vx::Decimal TfrmLista_de_Saldos_em_Estoque::Quantidade(const char *Campo) const
{
    return tblSaldos_em_Estoque.isEmpty() ? vx::Decimal() : tblSaldos_em_Estoque.fieldByName(QLatin1String(Campo))->asDecimal();
}

void registerWindows_UfrmLista_de_Saldos_em_Estoque()
{
    // The name comes from the class itself, so code that opens the window through nomeJanela()
    // uses the same one.
    vx::registerWindow<TfrmLista_de_Saldos_em_Estoque>(TfrmLista_de_Saldos_em_Estoque::nomeJanela());
}
