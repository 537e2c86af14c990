/*
 * Builds controls the sales windows reuse and runs the dialogs that go with them. The windows
 * opened by name exchange data through Qt dynamic properties, written in a callback before the
 * window is used and read in another when it is done; the product search is built directly and
 * read through its members. A cancellation turns the dialog's answers into an XML command for the
 * SVD module. Status rows have to be loaded with Abrir_Status_Contato before the status combo has
 * anything to list.
 */
#include "client/sales/Controles_Vendas.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao)
{
    return Linha.searchButton(Nome, Dica, std::move(Acao));
}

QLineEdit *Texto_Somente_Leitura(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura)
{
    QLineEdit *e = Linha.field<QLineEdit>(Rotulo, Nome);
    e->setReadOnly(true);
    e->setFixedWidth(Largura);
    return e;
}

// The combo looks up by ID_Status_Contato and shows Descricao_Status_Contato. It is handed the
// address of Status, so the dataset must live as long as the combo uses it.
vx::DBLookupComboBox *Escolha_Status_Contato(vx::FormBuilder &Linha, vx::ClientDataSet &Status)
{
    auto *combo = Linha.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Contato"), new vx::DBLookupComboBox);
    combo->setListSource(&Status);
    combo->setLookupField(QStringLiteral("ID_Status_Contato"));
    combo->setLookupDisplay(QStringLiteral("Descricao_Status_Contato"));
    combo->setEmptyText(QStringLiteral("Todos"));
    return combo;
}

void Abrir_Status_Contato(vx::ClientDataSet &Status)
{
    // Both columns selected here are the ones Escolha_Status_Contato names as lookup and display
    // fields; renaming one means changing both functions.
    Abrir_Tabela(Status, QStringLiteral("SVD"), QStringLiteral("dspVD_Status_Contato"),
                 QStringLiteral("Select ID_Status_Contato, Descricao_Status_Contato From VD_Status_Contato Order By ID_Status_Contato"));
}

// Lays out three rows: the registered customer with its search button, then name, town and state,
// then phone and person. edtCliente is tied to no field, so the caller has to fill it, usually
// from Procurar. The returned struct only carries pointers to the controls.
TDados_do_Cliente Grupo_Dados_do_Cliente(vx::FieldForm &Form, vx::Field *Razao_Social, vx::Field *Municipio, vx::Field *Estado,
                                         vx::Field *Telefone, vx::Field *Contato, std::function<void()> Procurar)
{
    TDados_do_Cliente d;
    auto cliente = Form.group(QStringLiteral("gbDados_do_Cliente"), QStringLiteral("Dados do Cliente"));
    // static_cast makes no run-time check, so this relies on group() giving a QGroupBox as the
    // container of its layout.
    d.Grupo = static_cast<QGroupBox *>(cliente.layout().container());
    auto c1 = cliente.row();
    d.edtCliente = Texto_Somente_Leitura(c1.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 380);
    d.btnProcura_Cliente = Botao_Procura(c1.layout(), QStringLiteral("btnProcura_Cliente"), QStringLiteral("Procurar Cliente"), std::move(Procurar));
    c1.stretch();
    auto c2 = cliente.row();
    d.Razao_Social = c2.edit(Razao_Social);
    d.Razao_Social->setFixedWidth(340);
    d.Municipio = c2.edit(Municipio);
    d.Municipio->setFixedWidth(240);
    d.Estado = c2.edit(Estado);
    d.Estado->setFixedWidth(40);
    d.Estado->setCharCase(vx::CharCase::Upper);
    c2.stretch();
    auto c3 = cliente.row();
    d.Telefone = c3.edit(Telefone);
    d.Telefone->setFixedWidth(140);
    d.Contato = c3.edit(Contato);
    d.Contato->setFixedWidth(240);
    c3.stretch();
    return d;
}

// Goes through confirmation, reason and command in that order, and each of the first two can end
// it before any XML is built.
bool Cancelar_Cotacao_Venda(QWidget *Dono, int ID_Cotacao_Venda)
{
    if (!vx::confirm(QStringLiteral("Confirma o cancelamento desta cotação?")))
        return false;
    // Stays 0 when the window leaves no reason, because toInt() on a missing property gives 0; the
    // check after the window then stops the cancellation.
    int motivo = 0;
    QString justificativa;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmMotivo_Cancelamento_VD_Cotacao"), Dono, {}, [&](QWidget &dialogo) {
        motivo = dialogo.property("ID_Motivo_Cancelamento_Selecionado").toInt();
        justificativa = dialogo.property("Justificativa_Cancelamento_Selecionado").toString();
    });
    if (motivo <= 0) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return false;
    }
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("cancelar_vd_cotacao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_cotacao_venda"), QString::number(ID_Cotacao_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_motivo_cancelamento"), QString::number(motivo));
    // The justification is optional here: unlike the reason it is not checked, and blanks alone
    // are trimmed to an empty text.
    Adicionar_Elemento_XML(xml, QStringLiteral("justificativa_cancelamento"), justificativa.trimmed());
    Adicionar_Elemento_XML(xml, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, xml);
    // A refusal (the quotation was changed meanwhile) is shown; the caller reads the list again.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Reached after acceptance and refusal alike, so true means that the command was sent, not
    // that the quotation is now cancelled.
    return true;
}

// Razao is overwritten whenever the closing callback runs, possibly with an empty text, so callers
// should test the returned id before using the name.
int Procurar_Cliente_do_Contato(QWidget *Dono, int ID_Representante, QString &Razao)
{
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Contato_Busca_Terceiro"), Dono,
        [ID_Representante](QWidget &busca) { busca.setProperty("ID_Representante_Sugerido", ID_Representante); },
        [&](QWidget &busca) {
            escolhido = busca.property("ID_Terceiro_Selecionado").toInt();
            Razao = busca.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    return escolhido;
}

int Escolher_Produto_Produtivo(QWidget *Dono, const TProduto *Sugestao, QString *Descricao)
{
    // The search window lives on the stack, so its dataset is gone once this function returns; id
    // and description are taken out before that.
    TfrmCE_Procura_Produto procura(Dono);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    if (Sugestao)
        procura.Produto_Sugerido = *Sugestao;
    vx::showModal(procura);
    // Tested left to right, so isEmpty() is asked only of an open dataset. On this way out
    // Descricao keeps whatever the caller had in it.
    if (!procura.Selecao_Efetuada || !procura.cdsCE_Produto.active() || procura.cdsCE_Produto.isEmpty())
        return 0;
    if (Descricao)
        *Descricao = procura.cdsCE_Produto.fieldByName(QStringLiteral("Descricao_Produto"))->asString();
    return int(procura.cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
}

