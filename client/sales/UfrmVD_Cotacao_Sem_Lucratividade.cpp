/*
 * Edits sales quotations that hold one material each, and follows them until they are cancelled or
 * tied to a sales order. The caller leaves a contact or quotation number as a window property,
 * FormShow turns it into the select, and later reloads reuse that select. The row's status decides
 * which actions respond and how much of the row can be edited. Saving goes through the base class
 * first; XML commands then bring the contact into line, and the rows are reloaded.
 * ID_Representante is shared state: it starts from the main window, is replaced by the contact's
 * or the row's representative, and feeds the customer and product searches.
 */
#include "client/sales/UfrmVD_Cotacao_Sem_Lucratividade.h"

#include "client/sales/Controles_Vendas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariantMap>

namespace {

// Values of ID_Status_Cotacao_Venda. Only an open quotation (1) can be fully edited, cancelled or
// tied to an order; 2 opens the cancellation details, and 3 on a quotation of the contact locks
// the customer group.
const int kCotacao_SL_Aberta = 1;
const int kCotacao_SL_Cancelada = 2;
const int kCotacao_SL_Pedido_Gerado = 3;
// A value of the contact's own ID_Status_Contato, so it must not be mixed up with the quotation
// status 2 above.
const int kContato_SL_Gerou_Cotacao = 2;
const int kAlterar_Cotacao_Fechada = 161;

// The order matters: Copiar_Dados_do_Contato fills these fields by position from its select, entry
// 0 from column 1 up to entry 4 from column 5. The lower-cased names also serve as element names
// in the command that updates the contact.
const char *const kTextos_Cliente_SL[] = {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente",
                                          "Contato_no_Cliente"};

// Qt::color0 stands for "keep the present colour", so the caller gets bold text alone.
void destacarTexto(QLineEdit *e, Qt::GlobalColor cor)
{
    QFont fonte = e->font();
    fonte.setBold(true);
    e->setFont(fonte);
    if (cor != Qt::color0) {
        QPalette paleta = e->palette();
        paleta.setColor(QPalette::Text, cor);
        e->setPalette(paleta);
    }
}

// The text of a column for a comparison of the stored and the current value (null apart).
QString textoComparavel(const vx::Value &v)
{
    // The marker starts with a control character that typed text is not expected to hold, so a
    // null and an empty text compare as different.
    return v.isNull() ? QStringLiteral("\x01null") : v.toString();
}

} // namespace

// Fields are declared first because the edits are bound to them. The dataset handlers are attached
// before the dataset is opened, so that the first opening already finds them in place.
TfrmVD_Cotacao_Sem_Lucratividade::TfrmVD_Cotacao_Sem_Lucratividade(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Cotacao_Sem_Lucratividade"));
    setWindowTitle(QStringLiteral("Cotação de Vendas sem Cálculo de Lucratividade"));
    Atalhos_Somente_Habilitados = true;

    auto form = Formulario(cdsVD_Cotacao);
    // The pricing columns of the row are the priced quotation's: neither shown nor changed here.
    cdsVD_Cotacao.setOnlyDeclaredVisible(true);
    using vx::FieldType;
    vx::Field *id = form.field({"ID_Cotacao_Venda", "Nº Cotação", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Contato", "Contato", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Terceiro", "Cliente", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Representante", "Representante", FieldType::Integer, 0, vx::Hidden});
    vx::Field *emissao = form.field({"Data_Emissao_CT", "Data Emissão", FieldType::DateTime});
    form.field({"ID_Resp_Emissao_CT", "Resp. Emissão", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Status_Cotacao_Venda", "Status", FieldType::Integer, 0, vx::Hidden});
    vx::Field *descricao = form.field({"Descricao_Material_Cotacao", "Descrição do Material", FieldType::String, 60});
    form.field({"ID_Produto", "Produto", FieldType::Integer, 0, vx::Hidden});
    vx::Field *razao = form.field({"Razao_Social_do_Cliente", "Nome Cliente", FieldType::String, 60});
    vx::Field *municipio = form.field({"Municipio_do_Cliente", "Município", FieldType::String, 50});
    vx::Field *estado = form.field({"Estado_do_Cliente", "UF", FieldType::String, 3});
    vx::Field *telefone = form.field({"Telefone_do_Cliente", "Telefone", FieldType::String, 15});
    vx::Field *pessoa = form.field({"Contato_no_Cliente", "Contato", FieldType::String, 30});
    form.field({"Material_Decapado", "Material Decapado", FieldType::FixedString, 1, vx::Hidden});
    vx::Field *quantidade = form.field({"Quantidade_Cotacao_Item_CT", "TON", FieldType::BCD, 18});
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("#,##0.000"));
    // The price keeps six decimals but shows five, so the total may use a digit that the box does
    // not display.
    vx::Field *preco = form.field({"Valor_Unitario_Item_CT", "Valor Unitário", FieldType::BCD, 18});
    preco->setPrecision(18, 6);
    preco->setDisplayFormat(QStringLiteral("#,##0.00000"));
    form.field({"ID_Motivo_Cancelamento", "Motivo Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data Cancelamento", FieldType::DateTime, 0, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Justificativa_Cancelamento", "Justificativa", FieldType::String, 300, vx::Hidden});
    form.field({"ID_Pedido_Venda", "Pedido de Venda", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Pedido_Venda_Item", "Item do Pedido", FieldType::Integer, 0, vx::Hidden});

    // ---- Header ----
    auto cabecalho = form.group(QStringLiteral("gbCabecalho"), QString());
    // The cast is unchecked and relies on the builder making a group box. The group is kept
    // because btnAlterarClick disables it as a whole, the Cancelar button included.
    gbCabecalho = static_cast<QGroupBox *>(cabecalho.layout().container());
    auto h1 = cabecalho.row();
    h1.edit(id, QStringLiteral("dbedtID_Cotacao_Venda"))->setFixedWidth(80);
    edtRepresentante = Texto_Somente_Leitura(h1.layout(), QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 280);
    edtStatus = Texto_Somente_Leitura(h1.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus"), 150);
    destacarTexto(edtStatus, Qt::darkGreen);
    btnCancelar_Cotacao = h1.layout().button(QStringLiteral("btnCancelar_Cotacao"), QStringLiteral("Cancelar"),
                                             [this] { btnCancelar_CotacaoClick(); });
    h1.stretch();

    // ---- Customer ----
    const TDados_do_Cliente cliente = Grupo_Dados_do_Cliente(form, razao, municipio, estado, telefone, pessoa, [this] { btnProcura_ClienteClick(); });
    // The helper creates the customer controls; they are kept here so that the enabling methods
    // below can reach them one by one.
    gbDados_do_Cliente = cliente.Grupo;
    edtCliente = cliente.edtCliente;
    btnProcura_Cliente = cliente.btnProcura_Cliente;
    dbedtRazao_Social_do_Cliente = cliente.Razao_Social;
    dbedtMunicipio_do_Cliente = cliente.Municipio;
    dbedtEstado_do_Cliente = cliente.Estado;
    dbedtTelefone_do_Cliente = cliente.Telefone;
    dbedtContato_no_Cliente = cliente.Contato;

    // ---- Material ----
    auto material = form.group(QStringLiteral("gbMaterial"), QStringLiteral("Material"));
    gbMaterial = static_cast<QGroupBox *>(material.layout().container());
    auto m1 = material.row();
    dbedtDescricao_Material_Cotacao = m1.edit(descricao);
    dbedtDescricao_Material_Cotacao->setFixedWidth(420);
    m1.stretch();
    auto m2 = material.row();
    edtProduto = Texto_Somente_Leitura(m2.layout(), QStringLiteral("Produto"), QStringLiteral("edtProduto"), 560);
    destacarTexto(edtProduto, Qt::darkBlue);
    btnProcura_Produto = Botao_Procura(m2.layout(), QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"),
                                       [this] { btnProcura_ProdutoClick(); });
    m2.stretch();
    auto m3 = material.row();
    dbcalcQuantidade_Cotacao_Item_CT = m3.calc(quantidade);
    dbcalcQuantidade_Cotacao_Item_CT->setFixedWidth(110);
    dbcalcQuantidade_Cotacao_Item_CT->setDotAsComma(true);
    dbcalcValor_Unitario_Item_CT = m3.calc(preco);
    dbcalcValor_Unitario_Item_CT->setFixedWidth(130);
    dbcalcValor_Unitario_Item_CT->setDotAsComma(true);
    edtValor_Total = Texto_Somente_Leitura(m3.layout(), QStringLiteral("Valor Total"), QStringLiteral("edtValor_Total"), 150);
    edtValor_Total->setAlignment(Qt::AlignRight);
    destacarTexto(edtValor_Total, Qt::color0);
    btnGerou_PV = m3.layout().button(QStringLiteral("btnGerou_PV"), QStringLiteral("Gerou PV"), [this] { btnGerou_PVClick(); });
    m3.stretch();
    // The total is not a field of the row, so it has to be worked out again each time the quantity
    // or the price loses the focus.
    vx::onFocusOut(dbcalcQuantidade_Cotacao_Item_CT, [this] { Calcular_Valor_Total(); });
    vx::onFocusOut(dbcalcValor_Unitario_Item_CT, [this] { Calcular_Valor_Total(); });

    // ---- Issue ----
    auto emissaoGrupo = form.group(QStringLiteral("gbEmissao"), QStringLiteral("Emissão"));
    gbEmissao = static_cast<QGroupBox *>(emissaoGrupo.layout().container());
    auto e1 = emissaoGrupo.row();
    edtResp_Emissao = Texto_Somente_Leitura(e1.layout(), QStringLiteral("Usuário"), QStringLiteral("edtResp_Emissao"), 240);
    e1.edit(emissao, QStringLiteral("dbedtData_Emissao_CT"))->setFixedWidth(150);
    e1.stretch();
    // The issuer and issue date are filled in by cdsVD_CotacaoAfterInsert and are not meant to be
    // typed.
    gbEmissao->setEnabled(false);
    form.stretch();

    // The cast is unchecked: the base class's toolbar must have a horizontal box layout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnInformacoes_Cancelamento = bar.button(QStringLiteral("btnInformacoes_Cancelamento"), QStringLiteral("motivo"),
                                             QStringLiteral("Informaçoes do Cancelamento"), [this] { btnInformacoes_CancelamentoClick(); });
    btnCadastro_do_Cliente = bar.button(QStringLiteral("btnCadastro_do_Cliente"), QStringLiteral("cliente"), QStringLiteral("Cadastro do Cliente"),
                                        [this] { btnCadastro_do_ClienteClick(); });

    // The first handler fills the defaults of a new row; the second refreshes the texts looked up
    // from codes whenever the current row changes.
    cdsVD_Cotacao.onNewRecord = [this](vx::ClientDataSet &) { cdsVD_CotacaoAfterInsert(); };
    cdsVD_Cotacao.afterScroll = [this](vx::ClientDataSet &) { Carregar_Descricoes_Cotacao(); };
    resize(1000, 640);
    // Key 0 is a placeholder for the first opening, since the caller's contact or quotation is not
    // read until FormShow.
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Cotacao"),
                   QStringLiteral("Select * From VD_Cotacao Where ID_Cotacao_Venda = 0"));
}

TfrmVD_Cotacao_Sem_Lucratividade::~TfrmVD_Cotacao_Sem_Lucratividade() = default;

vx::Field *TfrmVD_Cotacao_Sem_Lucratividade::Campo(const char *nome) const
{
    return cdsVD_Cotacao.fieldByName(QString::fromLatin1(nome));
}

// Gives 0 for a null field, a closed dataset, or an empty one that is not being edited, so callers
// can test for "none" with a plain comparison. The editing test lets a first row be read while it
// is still being inserted. The field is looked up before these checks, so the name must be a
// declared one.
int TfrmVD_Cotacao_Sem_Lucratividade::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return !cdsVD_Cotacao.active() || (cdsVD_Cotacao.isEmpty() && !Editando_Registro()) || f->isNull() ? 0 : int(f->asInteger());
}

// Both insert and edit count. The searches require this state, while cancelling a quotation and
// tying it to an order refuse it.
bool TfrmVD_Cotacao_Sem_Lucratividade::Editando_Registro() const
{
    return Ds_padrao.state() == vx::DataSetState::Insert || Ds_padrao.state() == vx::DataSetState::Edit;
}

// ---- Opening ----

void TfrmVD_Cotacao_Sem_Lucratividade::FormShow()
{
    // The properties set by the opener are taken before the base class shows the form, and the
    // select is built from them afterwards.
    vx::takeProperty(this, "ID_Contato", ID_Contato);
    vx::takeProperty(this, "ID_Cotacao_Atual", ID_Cotacao_Atual);
    TfrmPadraoCadastro::FormShow();
    // A negative number becomes 0, which the rest of the window reads as no representative.
    ID_Representante = qMax(0, frmMain->ID_Representante_Atual);
    // The contact wins when both numbers are given. With contact 12 and quotation 40, all the
    // quotations of contact 12 are opened and the cursor then moves to 40; with quotation 40
    // alone, only that row is selected. With neither, the select is left as it was.
    if (ID_Contato >= 1)
        Sentenca_SQL_Padrao = QStringLiteral("Select * From VD_Cotacao Where ID_Contato = ") + vx::sqlNumber(ID_Contato);
    else if (ID_Cotacao_Atual > 0)
        Sentenca_SQL_Padrao = QStringLiteral("Select * From VD_Cotacao Where ID_Cotacao_Venda = ") + vx::sqlNumber(ID_Cotacao_Atual);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsVD_Cotacao, Sentenca_SQL_Padrao);
    if (ID_Cotacao_Atual > 0)
        cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(ID_Cotacao_Atual));
    Carregar_Descricoes_Cotacao();
}

// ---- Displays ----

void TfrmVD_Cotacao_Sem_Lucratividade::Carregar_Descricoes_Cotacao()
{
    // The row's own representative comes first and the window's is the fallback, as for a row that
    // has none yet. Each code at 0 blanks its box without a query; otherwise a row costs one
    // lookup per code, and this runs on every scroll.
    const int representante = Inteiro("ID_Representante") > 0 ? Inteiro("ID_Representante") : ID_Representante;
    edtRepresentante->setText(representante > 0 ? Select_Generico_Valor_SVD(QStringLiteral("Select Nome_Razao_Representante From PG_Representante"
                                                                                            " Where ID_Representante = ")
                                                                             + vx::sqlNumber(representante))
                                                : QString());
    const int terceiro = Inteiro("ID_Terceiro");
    edtCliente->setText(terceiro > 0 ? Retornar_Razao_Social_Terceiro(terceiro) : QString());
    const int emissor = Inteiro("ID_Resp_Emissao_CT");
    edtResp_Emissao->setText(emissor > 0 ? Retornar_Descricao_Entidade(emissor) : QString());
    // Recomputed here because moving to another row does not take the focus out of the quantity or
    // price box.
    Calcular_Valor_Total();
    const int status = Inteiro("ID_Status_Cotacao_Venda");
    edtStatus->setText(status > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Descr_Status_Cotacao_Venda From VD_Status_Cotacao"
                                                                                " Where ID_Status_Cotacao_Venda = ")
                                                                 + vx::sqlNumber(status))
                                  : QString());
    const int produto = Inteiro("ID_Produto");
    edtProduto->setText(produto > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Produto From CE_Produto Where ID_Produto = ")
                                                                  + vx::sqlNumber(produto))
                                    : QString());
}

void TfrmVD_Cotacao_Sem_Lucratividade::Calcular_Valor_Total()
{
    // Starts at zero and stays there unless both factors are above zero, so an incomplete row
    // shows a zero total. A quantity of 2.5 at 1200 gives 3000.
    vx::Decimal total;
    if (cdsVD_Cotacao.active() && (!cdsVD_Cotacao.isEmpty() || Editando_Registro())) {
        const vx::Decimal quantidade = Campo("Quantidade_Cotacao_Item_CT")->asDecimal();
        const vx::Decimal preco = Campo("Valor_Unitario_Item_CT")->asDecimal();
        if (quantidade > vx::Decimal() && preco > vx::Decimal())
            total = quantidade * preco;
    }
    edtValor_Total->setText(vx::formatFloat(QStringLiteral("#,##0.00"), total));
}

// ---- Contact ----

void TfrmVD_Cotacao_Sem_Lucratividade::Copiar_Dados_do_Contato()
{
    // The column order is fixed by the code below: 0 is the customer code, 1 to 5 are the texts in
    // the order of kTextos_Cliente_SL, and 6 is the representative.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(
        QStringLiteral("Select ID_Terceiro, Razao_Social_do_Cliente, Municipio_do_Cliente, Estado_do_Cliente, Telefone_do_Cliente,"
                       " Contato_no_Cliente, ID_Representante From VD_Contato Where ID_Contato = ")
        + vx::sqlNumber(ID_Contato));
    // Without a full row nothing is copied, and the customer group stays enabled as
    // Restaurar_Controles left it.
    if (linha.size() < 7)
        return;
    // A contact without a registered customer leaves the code untouched, and the copied texts
    // alone identify the customer.
    if (const int terceiro = linha[0].trimmed().toInt(); terceiro > 0)
        Campo("ID_Terceiro")->setAsInteger(terceiro);
    for (int i = 0; i < 5; ++i)
        Campo(kTextos_Cliente_SL[i])->setAsString(linha[i + 1]);
    // The customer belongs to the contact, so it cannot be changed while the quotation is being
    // added.
    gbDados_do_Cliente->setEnabled(false);
    // The contact's representative replaces the window's, so a later product search suggests that
    // one. A blank column becomes 0.
    ID_Representante = linha[6].trimmed().toInt();
    Campo("ID_Representante")->setAsInteger(ID_Representante);
    dbedtDescricao_Material_Cotacao->setFocus();
}

// Counts by the window's contact, not the row's; Retornar_Status_Contato below uses the row's.
bool TfrmVD_Cotacao_Sem_Lucratividade::Verificar_Contato_com_Cotacao_Status_3()
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select Count(*) From VD_Cotacao Where ID_Contato = %1 and ID_Status_Cotacao_Venda = %2")
                                           .arg(vx::sqlNumber(ID_Contato), vx::sqlNumber(kCotacao_SL_Pedido_Gerado)))
               .trimmed()
               .toInt()
           > 0;
}

// A null status and an answer that is not a number both give 0. That differs from
// kContato_SL_Gerou_Cotacao, so btnconfirmarClick then sends the status update.
int TfrmVD_Cotacao_Sem_Lucratividade::Retornar_Status_Contato()
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select IsNull(ID_Status_Contato, 0) From VD_Contato Where ID_Contato = ")
                                     + vx::sqlNumber(Inteiro("ID_Contato")))
        .trimmed()
        .toInt();
}

// Covers only the typed customer texts, which are open for input while no registered customer is
// chosen. The group around them is switched separately and must be enabled too.
void TfrmVD_Cotacao_Sem_Lucratividade::Habilitar_Texto_Cliente(bool Habilitar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dbedtRazao_Social_do_Cliente, dbedtMunicipio_do_Cliente, dbedtEstado_do_Cliente,
                                                       dbedtTelefone_do_Cliente, dbedtContato_no_Cliente})
        w->setEnabled(Habilitar);
}

// Lifts the locks that btnAlterarClick and Copiar_Dados_do_Contato may have set. The list must
// match the controls disabled in btnAlterarClick, or one of them would stay locked for the next
// row.
void TfrmVD_Cotacao_Sem_Lucratividade::Restaurar_Controles()
{
    for (QWidget *w : std::initializer_list<QWidget *>{gbCabecalho, gbDados_do_Cliente, dbedtDescricao_Material_Cotacao, btnProcura_Produto,
                                                       dbcalcValor_Unitario_Item_CT})
        w->setEnabled(true);
}

// ---- Toolbar ----

void TfrmVD_Cotacao_Sem_Lucratividade::cdsVD_CotacaoAfterInsert()
{
    // Fills the keys and issue data of a new row. The status is left to btnIncluirClick.
    Campo("ID_Representante")->setAsInteger(ID_Representante);
    // Without a contact the field is left unset, which Inteiro later reads as 0 and
    // btnconfirmarClick takes as no contact to update.
    if (ID_Contato > 0)
        Campo("ID_Contato")->setAsInteger(ID_Contato);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Resp_Emissao_CT")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_Emissao_CT")->setAsDateTime(vx::now());
    Campo("Material_Decapado")->setAsString(QStringLiteral("N"));
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnIncluirClick()
{
    // Comes first so that locks from an earlier edit do not carry over into the new row.
    Restaurar_Controles();
    TfrmPadraoCadastro::btnIncluirClick();
    // The field can be written only once the base class has started the insert.
    Campo("ID_Status_Cotacao_Venda")->setAsInteger(kCotacao_SL_Aberta);
    if (ID_Contato <= 0) {
        gbDados_do_Cliente->setEnabled(true);
        Habilitar_Texto_Cliente(true);
    } else {
        Copiar_Dados_do_Contato();
    }
    // The codes set since the insert started did not move the cursor, so the looked-up texts are
    // refreshed by hand.
    Carregar_Descricoes_Cotacao();
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnAlterarClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    if (Inteiro("ID_Status_Cotacao_Venda") == kCotacao_SL_Aberta) {
        Restaurar_Controles();
        TfrmPadraoCadastro::btnAlterarClick();
        // A registered customer supplies its own data, so the texts can be typed only when the
        // code is 0.
        Habilitar_Texto_Cliente(Inteiro("ID_Terceiro") <= 0);
        // The customer is locked when the contact already has a quotation that became an order, or
        // when the row belongs to a contact but the window was not opened for one. For example,
        // opened by quotation 40 whose row has contact 12, ID_Contato is 0 and the group is
        // locked.
        const bool travado = Verificar_Contato_com_Cotacao_Status_3() || (ID_Contato < 1 && Inteiro("ID_Contato") > 0);
        gbDados_do_Cliente->setEnabled(!travado);
        // The searches use this member, so it must follow the row being edited.
        ID_Representante = Inteiro("ID_Representante");
    } else {
        // A quotation that is no longer open needs this permission; without it the click ends
        // before any edit starts.
        if (!frmMain->Verificar_Comportamento_Entidade(kAlterar_Cotacao_Fechada, false))
            return;
        TfrmPadraoCadastro::btnAlterarClick();
        // Quantity is the one entry box left out of this list, so it can still be corrected, and
        // it receives the focus.
        for (QWidget *w : std::initializer_list<QWidget *>{gbCabecalho, gbDados_do_Cliente, dbedtDescricao_Material_Cotacao, btnProcura_Produto,
                                                           dbcalcValor_Unitario_Item_CT})
            w->setEnabled(false);
        dbcalcQuantidade_Cotacao_Item_CT->setFocus();
    }
    Carregar_Descricoes_Cotacao();
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnconfirmarClick()
{
    // Saving stops here when the control being typed in cannot store its value.
    if (!Gravar_Controle_Atual())
        return;
    // Moving on makes the current control lose the focus, which also refreshes the total when that
    // control is the quantity or the price.
    focusNextChild();
    // Read before the base class saves, because the dataset leaves the insert state afterwards.
    const bool inclusao = Ds_padrao.state() == vx::DataSetState::Insert;
    // Either a registered customer or both a name and a telephone are required; code 0 with a name
    // but a blank telephone is refused.
    if (Inteiro("ID_Terceiro") < 1
        && (Campo("Razao_Social_do_Cliente")->asString().trimmed().isEmpty() || Campo("Telefone_do_Cliente")->asString().trimmed().isEmpty())) {
        vx::information(QStringLiteral("Favor Informar as Informações do Terceiro/Cliente!!"));
        return;
    }
    const QString semMaterial = QStringLiteral("Favor Informar a Descrição e Quantidade do Material/Produto!!");
    // A typed description or a chosen product is enough, but the quantity below must be above zero
    // in either case.
    if (Campo("Descricao_Material_Cotacao")->asString().trimmed().isEmpty() && Inteiro("ID_Produto") < 1) {
        vx::information(semMaterial);
        return;
    }
    if (Campo("Quantidade_Cotacao_Item_CT")->asDecimal() <= vx::Decimal()) {
        vx::information(semMaterial);
        return;
    }
    // Compared while the edit is still pending, since the old values are needed. Rows without a
    // contact skip this, having no contact to update.
    bool clienteAlterado = false;
    if (Inteiro("ID_Contato") > 0)
        for (const char *c : {"ID_Terceiro", "Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente",
                              "Contato_no_Cliente"})
            clienteAlterado = clienteAlterado || textoComparavel(Campo(c)->value()) != textoComparavel(Campo(c)->oldValue());
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save nothing below may run: the contact must not be changed for a quotation
    // that was not stored.
    if (!Atualizacao_OK)
        return;
    Restaurar_Controles();
    const int contato = Inteiro("ID_Contato");
    // Sent only when the contact does not have this status yet. A refusal is shown but does not
    // stop the flow, because the quotation is already saved.
    if (contato > 0 && Retornar_Status_Contato() != kContato_SL_Gerou_Cotacao) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("update_vd_status_contato"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_contato"), QString::number(contato));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_status_contato"), QString::number(kContato_SL_Gerou_Cotacao));
        if (const Resposta_Comando r = Executar_Comando(Enviar_Comando_SVD, comando); !r.Aceito())
            vx::information(r.Recusa);
    }
    // An insert ends here, before the customer command: its customer data were copied from the
    // contact, and filling them in could itself count as a change.
    if (inclusao) {
        Recarregar_Cotacoes(true);
        return;
    }
    if (clienteAlterado) {
        // Carries the customer edited in the quotation back to its contact. The values come from
        // the current row, so this has to precede the reload. A customer without registration is
        // sent as code 0 with its texts.
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("alterar_cliente_do_contato"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_contato"), QString::number(contato));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Inteiro("ID_Terceiro")));
        for (const char *c : kTextos_Cliente_SL)
            Adicionar_Elemento_XML(comando, QString::fromLatin1(c).toLower(), Campo(c)->asString());
        if (const Resposta_Comando r = Executar_Comando(Enviar_Comando_SVD, comando); !r.Aceito())
            vx::information(r.Recusa);
    }
    Recarregar_Cotacoes(false);
}

void TfrmVD_Cotacao_Sem_Lucratividade::Recarregar_Cotacoes(bool Ir_Para_Ultima)
{
    // The key is kept before the reopening, which loses the position. It stays null for a closed
    // or empty dataset, and then no row is searched for.
    const vx::Value atual = cdsVD_Cotacao.active() && !cdsVD_Cotacao.isEmpty() ? Campo("ID_Cotacao_Venda")->value() : vx::Value();
    Reabrir_Tabela(cdsVD_Cotacao, Sentenca_SQL_Padrao);
    if (Ir_Para_Ultima)
        cdsVD_Cotacao.last();
    else if (!atual.isNull())
        cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), atual);
    Carregar_Descricoes_Cotacao();
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnCancelarClick()
{
    // The base class drops the edit first; the reload then shows the stored values and returns to
    // the row that is current after the cancelling.
    TfrmPadraoCadastro::btnCancelarClick();
    Restaurar_Controles();
    Recarregar_Cotacoes(false);
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnExcluirClick()
{
    // The base class's deletion is deliberately not called, so the row stays and the user is sent
    // to the cancelling button.
    vx::information(QStringLiteral("Não é possível Excluir uma Cotação. Utilize a Opção Cancelar"));
}

// ---- The quotation's life ----

void TfrmVD_Cotacao_Sem_Lucratividade::btnCancelar_CotacaoClick()
{
    // Ends without a message while editing or when the quotation is not open.
    if (Editando_Registro() || Inteiro("ID_Status_Cotacao_Venda") != kCotacao_SL_Aberta)
        return;
    if (Inteiro("ID_Produto") <= 0) {
        vx::information(QStringLiteral("Você deve Selecionar um Produto para Cancelar a Cotação!!! "));
        return;
    }
    // The rows are read again only when the cancelling went through, so that the new status shows.
    if (Cancelar_Cotacao_Venda(this, Inteiro("ID_Cotacao_Venda")))
        Recarregar_Cotacoes(false);
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnInformacoes_CancelamentoClick()
{
    // Only a cancelled quotation has these details, and an unsaved edit must be finished first.
    if (Editando_Registro() || Inteiro("ID_Status_Cotacao_Venda") != kCotacao_SL_Cancelada)
        return;
    const int cotacao = Inteiro("ID_Cotacao_Venda");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Informacoes_Cancelamento_Cotacao"), this,
                                        [cotacao](QWidget &janela) { janela.setProperty("ID_Cotacao_Venda", cotacao); });
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnGerou_PVClick()
{
    if (Editando_Registro() || !cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    if (Inteiro("ID_Status_Cotacao_Venda") != kCotacao_SL_Aberta) {
        vx::information(QStringLiteral("Cotação em Status que impede a utilização desta funcionalidade!!!"));
        return;
    }
    // An order needs a registered customer; typed customer texts, enough for saving the quotation,
    // are not enough here.
    if (Inteiro("ID_Terceiro") <= 0) {
        vx::information(QStringLiteral("Você deve Selecionar um Terceiro para a Cotação antes de utilizar esta Função!!! "));
        return;
    }
    // Both members are cleared so that an order chosen in an earlier search cannot be linked again
    // when this one ends without a choice.
    ID_Pedido_Venda_Gerado = 0;
    ID_Pedido_Venda_Item_Gerado = 0;
    const int representante = Inteiro("ID_Representante");
    const int cotacao = Inteiro("ID_Cotacao_Venda");
    // The first function passes the suggestions to the search and the second reads the choice
    // back. The code below uses the result at once, so the call must return only after the search
    // has closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Cotacao_Busca_Pedido_Venda"), this,
        [&](QWidget &busca) {
            busca.setProperty("ID_Representante_Sugerido", representante);
            busca.setProperty("ID_Cotacao_Venda", cotacao);
        },
        [this](QWidget &busca) {
            ID_Pedido_Venda_Gerado = busca.property("ID_Pedido_Venda_Gerado").toInt();
            ID_Pedido_Venda_Item_Gerado = busca.property("ID_Pedido_Venda_Item_Gerado").toInt();
        });
    if (ID_Pedido_Venda_Gerado <= 0)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("vincular_vd_pedido_item_a_vd_cotacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda_Gerado));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(ID_Pedido_Venda_Item_Gerado));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_cotacao_venda"), QString::number(cotacao));
    if (const Resposta_Comando r = Executar_Comando(Enviar_Comando_SVD, comando); !r.Aceito())
        vx::information(r.Recusa);
    // Reloads after a refusal as well, so the window shows what the database holds.
    Recarregar_Cotacoes(false);
}

// ---- Choices ----

void TfrmVD_Cotacao_Sem_Lucratividade::btnProcura_ClienteClick()
{
    if (!Editando_Registro())
        return;
    QString razao;
    // The search receives the shared representative, and returns the customer's name through the
    // last argument.
    const int escolhido = Procurar_Cliente_do_Contato(this, ID_Representante, razao);
    // Leaving without a choice removes the current customer and opens the texts, so that an
    // unregistered customer can be typed.
    if (escolhido < 1) {
        Campo("ID_Terceiro")->clear();
        edtCliente->clear();
        Habilitar_Texto_Cliente(true);
        return;
    }
    Campo("ID_Terceiro")->setAsInteger(escolhido);
    edtCliente->setText(razao);
    // The typed texts are emptied because the registered customer now stands for them;
    // btnconfirmarClick accepts the code alone.
    for (const char *c : kTextos_Cliente_SL)
        Campo(c)->clear();
    Habilitar_Texto_Cliente(false);
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnProcura_ProdutoClick()
{
    if (!Editando_Registro())
        return;
    // The current product and its quality (the quality is optional).
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_SCE(
        QStringLiteral("Select P.ID_Tipo_Produto, P.Espessura, P.Largura, P.Comprimento, P.Base, P.Aba, P.Abinha, P.Diametro,"
                       " Q.ID_Qualidade_Material, P.Material_Decapado, Q.Descricao_Qualidade_Material, P.ID_Empresa"
                       " From CE_Produto P Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material"
                       " Where P.ID_Produto = ")
        + vx::sqlNumber(Inteiro("ID_Produto")));
    QVariantMap sugerido;
    // Without a product, or when its row is not found, the map stays empty and the search opens
    // with no suggestion.
    if (produto.size() >= 12) {
        auto numero = [&](int i) { return vx::strToDecimalDef(produto[i].trimmed()).toDouble(); };
        sugerido[QStringLiteral("ID_Tipo_Produto")] = produto[0].trimmed().toInt();
        sugerido[QStringLiteral("ID_Grupo_Produto")] = 0;
        const char *const dimensoes[] = {"Espessura", "Largura", "Comprimento", "Base", "Aba", "Abinha", "Diametro"};
        // The seven dimensions follow the type in the select, hence the shift by one: i = 0 reads
        // Espessura from column 1 and i = 6 reads Diametro from column 7. Changing the select's
        // order means changing this list.
        for (int i = 0; i < 7; ++i)
            sugerido[QString::fromLatin1(dimensoes[i])] = numero(i + 1);
        // The left join gives a blank quality when the product has none; the key is then left out
        // instead of being sent as 0.
        if (!produto[8].trimmed().isEmpty())
            sugerido[QStringLiteral("ID_Qualidade_Material")] = produto[8].trimmed().toInt();
        sugerido[QStringLiteral("Material_Decapado")] = produto[9];
        sugerido[QStringLiteral("Descricao_Qualidade_Material")] = produto[10];
    }
    // These locals are captured by reference and filled when the search ends, so the call must
    // finish before this method goes on.
    bool selecionado = false;
    int escolhido = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Cotacao_Busca_Produto"), this,
        [&](QWidget &busca) {
            busca.setProperty("Procura_Com_Grid", true);
            busca.setProperty("Somente_Materiais_Produtivos", true);
            busca.setProperty("ID_Representante_Sugerido", ID_Representante);
            if (!sugerido.isEmpty())
                busca.setProperty("Produto_Sugerido", sugerido);
        },
        [&](QWidget &busca) {
            selecionado = busca.property("Selecao_Efetuada").toBool();
            escolhido = busca.property("ID_Produto").toInt();
            descricao = busca.property("Descricao_Produto").toString();
        });
    // No choice keeps the present product and makes sure that the description can be typed
    // instead.
    if (!selecionado) {
        dbedtDescricao_Material_Cotacao->setEnabled(true);
        return;
    }
    Campo("ID_Produto")->setAsInteger(escolhido);
    // The search already supplies the description, which saves a lookup until the next refresh.
    edtProduto->setText(descricao);
}

void TfrmVD_Cotacao_Sem_Lucratividade::btnCadastro_do_ClienteClick()
{
    // Works outside editing too, but only for a registered customer; with code 0 there is no
    // record to open.
    const int terceiro = Inteiro("ID_Terceiro");
    if (terceiro <= 0)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [terceiro](QWidget &cadastro) {
        // Narrows the customer window to this single record.
        cadastro.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select * From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(terceiro));
    });
}

void registerWindows_UfrmVD_Cotacao_Sem_Lucratividade()
{
    // The name must match the text that other windows pass to the registry when they open this
    // one.
    vx::registerWindow<TfrmVD_Cotacao_Sem_Lucratividade>(QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"));
}
