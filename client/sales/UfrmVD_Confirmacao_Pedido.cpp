/*
 * Lets the user pick an approved sales order, shows its customer and prints the order
 * confirmation. The pick loads one row of customer data into Vetor_Cliente, which the
 * Coluna_Cliente positions index and from which the contact, telephone and fax of the report are
 * derived. The order number's field drives the state of the window: any change to it clears the
 * customer and disables printing until a new row has been loaded. Printing gives the report its
 * header values and the items' select, shows it, and then tells the server that the confirmation
 * was issued.
 */
#include "client/sales/UfrmVD_Confirmacao_Pedido.h"

#include "client/sales/UfrmProcura_Pedido_Venda.h"
#include "client/sales/UfrmVD_Confirmacao_Pedido_Report.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/EditMask.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace ConfirmacaoPedido {

// The values are positions in Vetor_Cliente, so their order must be that of the columns in the
// select of btn_Procura_CertificadoClick. Pedido_Compra_Cliente must stay last, at position 12,
// because the check on the row's size relies on it.
enum Coluna_Cliente {
    Razao_Social, EMail, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax, Nome_Contato1, Telefone_Contato1,
    Nome_Contato2, Telefone_Contato2, Nome_Contato3, Telefone_Contato3, Pedido_Compra_Cliente
};

// The parts after the semicolons are the mask's options: literals are not stored with the value,
// and the underscore marks an empty position. The telephone mask shows 12345678 as 1234-5678.
const QString kMascara_DDD = QStringLiteral("!\\(999\\);0;_");
const QString kMascara_Telefone = QStringLiteral("0000\\-9999;0;_");

QString mascara(const QString &mascara, const QString &valor) { return vx::EditMask(mascara).displayText(valor.trimmed()); }

} // namespace ConfirmacaoPedido

using namespace ConfirmacaoPedido;

TfrmVD_Confirmacao_Pedido::TfrmVD_Confirmacao_Pedido(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Confirmacao_Pedido"));
    setWindowTitle(QStringLiteral("Confirmação do Pedido de Vendas"));
    vx::FormBuilder form(this);
    auto procura = form.group(QStringLiteral("grpboxProcura"), QStringLiteral("Procura"));
    auto linha = procura.row();
    editID_Pedido_Venda = linha.field<QLineEdit>(QStringLiteral("Pedido de Venda"), QStringLiteral("editID_Pedido_Venda"));
    // The number enters through the picker alone, so it always comes with the customer lookup that
    // follows a pick.
    editID_Pedido_Venda->setReadOnly(true);
    editID_Pedido_Venda->setFixedWidth(editID_Pedido_Venda->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    btn_Procura_Certificado = linha.add<QToolButton>(QStringLiteral("btn_Procura_Certificado"), nullptr, QStringLiteral("Procurar Pedido de Venda"));
    btn_Procura_Certificado->setText(QStringLiteral("..."));
    btn_Procura_Certificado->setToolTip(QStringLiteral("Procurar Pedido de Venda"));
    editCliente = linha.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("editCliente"));
    editCliente->setReadOnly(true);
    editCliente->setFixedWidth(editCliente->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    linha.stretch();
    auto acoes = form.row();
    acoes.stretch();
    btnImprimir = acoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
    btnImprimir->setIcon(vx::icon(QStringLiteral("imprimir")));
    btnImprimir->setToolTip(QStringLiteral("Imprimir"));
    // Opened by btn_Procura_CertificadoClick once a customer name has been found.
    btnImprimir->setEnabled(false);
    vx::onClick(btn_Procura_Certificado, [this] { btn_Procura_CertificadoClick(); });
    connect(editID_Pedido_Venda, &QLineEdit::textChanged, this, [this] { editID_Pedido_VendaChange(); });
}

// ---- Handlers ----

void TfrmVD_Confirmacao_Pedido::btn_Procura_CertificadoClick()
{
    // The picker lives on the stack until this method ends, so its outputs can still be read after
    // it closes.
    TfrmProcura_Pedido_Venda procura(this);
    procura.Flag_Grid = true;
    procura.Flag_Select_Todos_Campos_Pedidos = false;
    // The status is preset to approved and locked, which confines the search to orders that can be
    // confirmed here.
    procura.dblkpID_Status_Pedido->setKeyValue(vx::Value(vx::domain::Status_Pedido_Venda::Aprovado));
    procura.dblkpID_Status_Pedido->setEnabled(false);
    vx::showModal(procura);
    // A new pick starts from nothing: the customer, the purchase order and the printing.
    editID_Pedido_Venda->clear();
    Vetor_Cliente.clear();
    sPedido_Compra.clear();
    // A picker closed without a choice leaves the window empty, because the previous order has
    // already been cleared.
    if (procura.ID_Pedido_Retorno <= 0)
        return;
    // Setting the text fires editID_Pedido_VendaChange, which empties the customer and disables
    // printing. The customer and the button must therefore be set after this line, or they would
    // be undone at once.
    editID_Pedido_Venda->setText(QString::number(procura.ID_Pedido_Retorno));
    Vetor_Cliente = Select_Generico_Linha_SVD(
        QStringLiteral("Select B.Razao_Social, B.EMail, B.DDD_Comercial, B.Telefone_Comercial, B.DDD_Fax, B.Telefone_Fax,"
                       " B.Nome_Contato1, B.Telefone_Contato1, B.Nome_Contato2, B.Telefone_Contato2, B.Nome_Contato3,"
                       " B.Telefone_Contato3, A.Pedido_Compra_Cliente"
                       "  From VD_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
                       "  Where A.ID_Empresa = %1 and A.ID_Pedido_Venda = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(procura.ID_Pedido_Retorno)));
    // A complete row has 13 values, positions 0 to 12. Anything shorter, such as an order that was
    // not found, leaves the customer empty and printing disabled.
    if (Vetor_Cliente.size() <= Pedido_Compra_Cliente)
        return;
    editCliente->setText(Vetor_Cliente[Razao_Social]);
    btnImprimir->setEnabled(!Vetor_Cliente[Razao_Social].trimmed().isEmpty());
    // A blank purchase order leaves sPedido_Compra empty, as it was set above.
    if (!Vetor_Cliente[Pedido_Compra_Cliente].trimmed().isEmpty())
        sPedido_Compra = Vetor_Cliente[Pedido_Compra_Cliente];
}

void TfrmVD_Confirmacao_Pedido::editID_Pedido_VendaChange()
{
    // Keeps the customer shown from ever belonging to another order number.
    editCliente->clear();
    btnImprimir->setEnabled(false);
}

void TfrmVD_Confirmacao_Pedido::btnImprimirClick()
{
    Mostrar_Mensagem_Aguarde();
    // Declared outside the try because the preview and the row count still need it after the data
    // is loaded.
    TfrmVD_Confirmacao_Pedido_Report relatorio(this);
    try {
        relatorio.Contato = Retornar_Contato();
        relatorio.Telefone = Retornar_Telefone();
        relatorio.Fax = Retornar_Fax();
        relatorio.Pedido_Compra = sPedido_Compra;
        relatorio.Empresa = frmMain->Nome_Empresa_Atual;
        relatorio.Abrir(Montar_SQL_Itens_Pedido());
    } catch (...) {
        // The waiting message must also go away when loading fails; the exception then continues
        // to the caller.
        Esconder_Mensagem_Aguarde();
        throw;
    }
    // Hidden before the preview opens, so that it does not stay up while the user reads the
    // report.
    Esconder_Mensagem_Aguarde();
    relatorio.Visualizar();
    // With no rows the user gets a message and no issue is recorded on the server.
    if (relatorio.cdsVD_Confirmacao_Pedido.recordCount() > 0)
        Registrar_Emissao_Confirmacao();
    else
        vx::information(QStringLiteral("Não há dados para Imprimir"));
}

// ---- Private routines ----

QString TfrmVD_Confirmacao_Pedido::Retornar_Contato() const
{
    // Takes the first contact with a name, in the order 1, 2, 3: if the first is blank and the
    // second is Ana, the report shows Ana. The size test covers a row that was never loaded.
    for (int c : {Nome_Contato1, Nome_Contato2, Nome_Contato3})
        if (c < Vetor_Cliente.size() && !Vetor_Cliente[c].trimmed().isEmpty())
            return Vetor_Cliente[c].trimmed();
    return {};
}

QString TfrmVD_Confirmacao_Pedido::Retornar_Telefone() const
{
    const auto coluna = [this](int c) { return c < Vetor_Cliente.size() ? Vetor_Cliente[c].trimmed() : QString(); };
    // The company's own telephone has priority and carries its area code. The contacts' numbers
    // are a fallback shown without one, since the row has no area code for them.
    if (!coluna(Telefone_Comercial).isEmpty())
        return mascara(kMascara_DDD, coluna(DDD_Comercial)) + QLatin1Char(' ') + mascara(kMascara_Telefone, coluna(Telefone_Comercial));
    for (int c : {Telefone_Contato1, Telefone_Contato2, Telefone_Contato3})
        if (!coluna(c).isEmpty())
            return mascara(kMascara_Telefone, coluna(c));
    return {};
}

QString TfrmVD_Confirmacao_Pedido::Retornar_Fax() const
{
    // A position beyond the loaded row reads as empty text instead of failing.
    const auto coluna = [this](int c) { return c < Vetor_Cliente.size() ? Vetor_Cliente[c].trimmed() : QString(); };
    return mascara(kMascara_DDD, coluna(DDD_Fax)) + QLatin1Char(' ') + mascara(kMascara_Telefone, coluna(Telefone_Fax));
}

// The items and the customer are inner joins, so an order without items yields no rows and ends in
// the message of btnImprimirClick; the other joins are optional and leave nulls. The delivery
// customer is joined only when it differs: with customer 10 and delivery 10 its columns are null,
// with delivery 25 they hold the data of 25. A number that cannot be read becomes 0.
QString TfrmVD_Confirmacao_Pedido::Montar_SQL_Itens_Pedido() const
{
    return QStringLiteral(
               "Select A.ID_Pedido_Venda, A.ID_Terceiro, A.Data_Emissao_PV, B.ID_Pedido_Venda_Item, G.Descricao_Resu_Cond_Pagto,"
               " B.Descricao_Material_PV, B.Qtde_Total_Pedida_Item_PV, B.Codigo_Unidade_PV, B.Valor_Unitario_Item_PV,"
               " B.Espessura_Maximo_PV, B.Espessura_Minimo_PV, B.Largura_Maximo_PV, B.Largura_Minimo_PV, B.Comprimento_Maximo_PV,"
               " B.Comprimento_Minimo_PV, B.Base_Maximo_PV, B.Base_Minimo_PV, B.Aba_Maximo_PV, B.Aba_Minimo_PV, B.Abinha_Maximo_PV,"
               " B.Abinha_Minimo_PV, B.Diametro_Maximo_PV, B.Diametro_Minimo_PV, B.Qtde_Pecas_Item_PV, B.Codigo_Material_no_Cliente,"
               " C.Razao_Social, C.Tipo_de_Pessoa, C.CNPJ_CPF, C.EMail, C.DDD_Comercial, C.Telefone_Comercial, C.DDD_Fax, C.Telefone_Fax,"
               " C.Nome_Contato1, C.Nome_Contato2, C.Nome_Contato3, A.ID_Representante, D.Descricao_Entidade, E.Nome_Razao_Representante,"
               " F.Razao_Social as Terceiro_de_Entrega, F.Tipo_de_Pessoa as Tipo_Pessoa_Terceiro_de_Entrega,"
               " F.CNPJ_CPF as CNPJ_CPF_Terceiro_de_Entrega"
               "  From VD_Pedido A"
               "  Inner Join VD_Pedido_Item B on B.ID_Pedido_Venda = A.ID_Pedido_Venda"
               "  Inner Join PG_Terceiro C on C.ID_Terceiro = A.ID_Terceiro"
               "  Left Outer Join CA_Entidade D on D.ID_Entidade = A.ID_Responsavel_Emissao_PV"
               "  Left Outer Join PG_Representante E on E.ID_Representante = A.ID_Representante"
               "  Left Outer Join PG_Terceiro F on F.ID_Terceiro = A.ID_Terceiro_Entrega and A.ID_Terceiro_Entrega <> A.ID_Terceiro"
               "  Left Outer Join PG_Condicao_Pagamento G on G.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento"
               " and G.ID_Empresa = A.ID_Empresa"
               "  Where A.ID_Empresa = %1 and A.ID_Pedido_Venda = %2"
               "  Order By A.ID_Pedido_Venda, B.ID_Pedido_Venda_Item")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(vx::strToIntDef(editID_Pedido_Venda->text().trimmed(), 0)));
}

// Sends a command whose root element names the operation, with the order, the company and the
// current user as the one responsible for the issue. It relies on the number still in the field,
// so it must run before another pick.
void TfrmVD_Confirmacao_Pedido::Registrar_Emissao_Confirmacao()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_vd_pedido_data_emissao_confirmacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), editID_Pedido_Venda->text().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_emissao_confirmacao_pv"), QString::number(frmMain->Entidade_Atual));
    // The reply is not read: the record is the server's.
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
}

void registerWindows_UfrmVD_Confirmacao_Pedido()
{
    // The name under which other windows open this one through the registry.
    vx::registerWindow<TfrmVD_Confirmacao_Pedido>(QStringLiteral("TfrmVD_Confirmacao_Pedido"));
}
