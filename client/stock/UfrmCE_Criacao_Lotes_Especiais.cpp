/*
 * Gathers a source lot and a unit cost, checks them and sends them to the server as an XML
 * command. The lot comes from the modal balance tree and is kept in Serie_Lote_Selecionado and
 * ID_Lote_Selecionado, which the display and the confirmation both read. Button1Click sends
 * nothing until the user has confirmed, a lot is chosen, the cost is above zero and the lot is
 * found not to belong to the current company. The server creates the lot; this window only reports
 * its answer.
 */
#include "client/stock/UfrmCE_Criacao_Lotes_Especiais.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCE_Criacao_Lotes_Especiais::TfrmCE_Criacao_Lotes_Especiais(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Criacao_Lotes_Especiais"));
    setWindowTitle(QStringLiteral("Criação de Lotes Especiais"));

    vx::FormBuilder form(this);
    auto lote = form.row();
    edtLote = lote.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtLote->setReadOnly(true);
    btnProcura_Lote =
        lote.button(QStringLiteral("btnProcura_Lote"), QStringLiteral("..."), [this] { vx::guarded([this] { btnProcura_LoteClick(); }); });
    btnProcura_Lote->setAccessibleName(QStringLiteral("Procurar Lote"));
    lbLote = form.label(QStringLiteral("lbLote"), QString());
    QFont negrito = lbLote->font();
    negrito.setBold(true);
    lbLote->setFont(negrito);
    RxCEdtCusto_Unitario_Aquisicao =
        form.field(QStringLiteral("Custo Unitario Aquisicao"), QStringLiteral("RxCEdtCusto_Unitario_Aquisicao"), new vx::DBCalcEdit);
    RxCEdtCusto_Unitario_Aquisicao->setDisplayFormat(QStringLiteral("#,##0.0000"));
    RxCEdtCusto_Unitario_Aquisicao->setDotAsComma(true);
    auto botoes = form.row();
    botoes.stretch();
    Button1 = botoes.button(QStringLiteral("Button1"), QStringLiteral("&Criar Lote"), [this] { vx::guarded([this] { Button1Click(); }); });
}

// Both halves of the key are needed: a series of blanks or a number of 0 counts as no lot.
bool TfrmCE_Criacao_Lotes_Especiais::Lote_Selecionado() const
{
    return !Serie_Lote_Selecionado.trimmed().isEmpty() && ID_Lote_Selecionado > 0;
}

// The balance tree picks the lot; lots in process, future delivery and dispatch give no new
// lot, and the picker comes again. A lot waiting for inspection or a cancelled pick keeps the
// earlier choice.
void TfrmCE_Criacao_Lotes_Especiais::btnProcura_LoteClick()
{
    // Only a refused warehouse goes round again, each time with a fresh tree. The other outcomes
    // leave the loop.
    for (;;) {
        TfrmSaldos_em_Estoque arvore(this);
        arvore.Retorno_de_Lote = true;
        vx::showModal(arvore);
        if (Verificar_Lote_Aguardando_Inspecao(arvore.Serie_Lote, int(arvore.ID_Lote)))
            break;
        if (arvore.ID_Almoxarifado == 2 || arvore.ID_Almoxarifado == 5 || arvore.ID_Almoxarifado == 6) {
            vx::information(QStringLiteral("Lote em almoxarifado que não permite criação de novo lote!"));
            continue;
        }
        // A company of 0 means the tree was closed without a pick, so the members keep their
        // earlier lot.
        if (arvore.ID_Empresa != 0) {
            Serie_Lote_Selecionado = arvore.Serie_Lote;
            ID_Lote_Selecionado = int(arvore.ID_Lote);
        }
        break;
    }
    // Also reached when nothing new was picked: it then shows the earlier lot again, or returns at
    // once if there is none.
    Mostrar_Lote_Selecionado();
}

void TfrmCE_Criacao_Lotes_Especiais::Mostrar_Lote_Selecionado()
{
    if (!Lote_Selecionado())
        return;
    // Series and number are joined with the number padded to six digits: series A and number 123
    // give A000123.
    edtLote->setText(Serie_Lote_Selecionado.trimmed() + Completar_Zeros_Esquerda(QString::number(ID_Lote_Selecionado), 6));
    lbLote->setText(Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1"
                                                             "    and Serie_Lote = %2    and ID_Lote = %3")
                                                  .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote_Selecionado.trimmed()),
                                                       vx::sqlNumber(ID_Lote_Selecionado)))
                        .trimmed());
}

void TfrmCE_Criacao_Lotes_Especiais::Button1Click()
{
    if (!vx::confirm(QStringLiteral("Confirma a Criação de um novo Lote à partir do Lote informado?")))
        return;
    if (!Lote_Selecionado()) {
        vx::information(QStringLiteral("Obrigatório informar o Lote de Origem"));
        return;
    }
    // The comparison is made on the decimal value: zero and negative costs are refused, while
    // 0.0001 passes.
    const vx::Decimal custo = RxCEdtCusto_Unitario_Aquisicao->valueAsTyped();
    if (!(custo > vx::Decimal())) {
        vx::information(QStringLiteral("Obrigatório informar o Custo Unitário de Aquisição"));
        return;
    }
    // The source must come from outside the current company, so a lot that the check finds in this
    // company ends the attempt.
    if (Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, Serie_Lote_Selecionado.trimmed(), ID_Lote_Selecionado)) {
        vx::information(QStringLiteral("Não é possível selecionar um Lote de Origem que pertença a empresa atual"));
        return;
    }

    // The element names are the contract with the server command. Numbers travel as text, and the
    // cost is converted by floatToStr from the same value that was checked above.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("criacao_lotes_especiais"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Serie_Lote_Selecionado);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(ID_Lote_Selecionado));
    Adicionar_Elemento_XML(comando, QStringLiteral("custo_unitario_aquisicao"), vx::floatToStr(custo));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // A blank answer produces no message. Otherwise the answer is also loaded into the main
    // window's Resultado_XML before it is judged, so a refusal is kept there as well.
    if (!resposta.Texto.trimmed().isEmpty()) {
        Carregar_XML(frmMain->Resultado_XML, resposta.Texto);
        if (!resposta.Aceito()) {
            vx::information(resposta.Recusa);
        } else {
            // The new lot's identification is optional in the answer: without a lote_criado
            // element the text is empty and no message appears.
            const QString criado = resposta.Xml.documentElement().firstChildElement(QStringLiteral("lote_criado")).text().trimmed();
            if (!criado.isEmpty())
                vx::information(QStringLiteral("Foi criado o Lote : ") + criado);
        }
    }
    // Reached once the command has been sent, whatever the answer. The failed checks above return
    // earlier and leave the window open with what was typed.
    close();
}

void registerWindows_UfrmCE_Criacao_Lotes_Especiais()
{
    vx::registerWindow<TfrmCE_Criacao_Lotes_Especiais>(QStringLiteral("TfrmCE_Criacao_Lotes_Especiais"));
}
