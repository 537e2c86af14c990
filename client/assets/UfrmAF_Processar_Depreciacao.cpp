/*
 * Asks for an accounting year and month, and optionally one plate, and sends the server a command
 * to process depreciation. Choosing a year reloads the month list, so the year has to come first.
 * btnProcessarClick runs its checks in order, and each one that fails returns before anything is
 * sent. The plate is resolved to an asset key on the way, and the user confirms only after the
 * checks have passed. The processing itself is done by the server; the window builds the request
 * and shows the result.
 */
#include "client/assets/UfrmAF_Processar_Depreciacao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace Processar_Depreciacao {

// Used in the year list's select and again in dblkpAnoChange, so 2013 is the first year that can
// be offered.
constexpr int kPrimeiro_Ano = 2012; // the years up to it are not processed

// An empty combo gives 0, which lets callers test for "nothing chosen" with a plain comparison.
int chave(const vx::DBLookupComboBox *combo) { return combo->keyValue().isNull() ? 0 : int(combo->keyValue().toInt()); }

} // namespace Processar_Depreciacao

TfrmAF_Processar_Depreciacao::TfrmAF_Processar_Depreciacao(QWidget *owner) : QDialog(owner)
{
    using namespace Processar_Depreciacao;
    setObjectName(QStringLiteral("frmAF_Processar_Depreciacao"));
    setWindowTitle(QStringLiteral("Processar Depreciação"));

    Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"),
                 QStringLiteral("Select Ano  From CT_Ano  Where Disponivel = 'S'    and Ano > ") + vx::sqlNumber(kPrimeiro_Ano)
                     + QStringLiteral("  Order By Ano"));
    // Opened with year 0, as no year is chosen yet; dblkpAnoChange reopens it with the real one.
    Abrir_Tabela(cdsCT_Ano_Mes, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Contabeis(0));

    vx::FormBuilder form(this);
    auto linha = form.row();
    dblkpAno = linha.field(QStringLiteral("Ano"), QStringLiteral("dblkpAno"), new vx::DBLookupComboBox);
    dblkpAno->setListSource(&cdsCT_Ano);
    dblkpAno->setLookupField(QStringLiteral("Ano"));
    dblkpAno->setLookupDisplay(QStringLiteral("Ano"));
    dblkpAno->onChange = [this] { dblkpAnoChange(); };
    dblkpMes = linha.field(QStringLiteral("Mês"), QStringLiteral("dblkpMes"), new vx::DBLookupComboBox);
    dblkpMes->setListSource(&cdsCT_Ano_Mes);
    dblkpMes->setLookupField(QStringLiteral("Mes"));
    dblkpMes->setLookupDisplay(QStringLiteral("Nome_do_Mes"));
    edtIdentificador = linha.field<QLineEdit>(QStringLiteral("Identificador(Placa)"), QStringLiteral("edtIdentificador"));
    edtIdentificador->setMaxLength(7);
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("Processar Depreciação"), [this] { btnProcessarClick(); });

    vx::onExit(edtIdentificador, [this] { edtIdentificadorExit(); });
}

void TfrmAF_Processar_Depreciacao::dblkpAnoChange()
{
    using namespace Processar_Depreciacao;
    // The month is cleared first, since the one chosen for the former year may not be available in
    // the new one. The user then has to choose again before processing.
    dblkpMes->setKeyValue(vx::Value());
    const int ano = chave(dblkpAno);
    // No choice, or a year up to 2012, is passed as 0, while 2013 is passed as it is. The added
    // condition keeps only the months marked as available.
    Reabrir_Tabela(cdsCT_Ano_Mes, Sentenca_Meses_Contabeis(ano > kPrimeiro_Ano ? ano : 0, QStringLiteral("  and Disponivel = 'S'")));
}

// Fills the plate to seven places, the edit's maximum length. An empty plate stays empty, which
// btnProcessarClick takes as no single asset asked for.
void TfrmAF_Processar_Depreciacao::edtIdentificadorExit()
{
    const QString texto = edtIdentificador->text().trimmed();
    if (!texto.isEmpty())
        edtIdentificador->setText(Preencher_Zeros_Esquerda(texto, 7));
}

void TfrmAF_Processar_Depreciacao::btnProcessarClick()
{
    using namespace Processar_Depreciacao;
    const int ano = chave(dblkpAno), mes = chave(dblkpMes);
    // 1.
    if (ano <= 0 || mes <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o período a ser processado"));
        return;
    }
    // 2.
    if (Verificar_Lancamentos_de_Encerramento(ano, mes, frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
        return;
    }
    // 3. A written-off asset is taken only while its last movement is a depreciation.
    edtIdentificadorExit();
    // Read after the fill above, so the query compares the full-width plate even if the edit never
    // lost the focus.
    const QString placa = edtIdentificador->text().trimmed();
    // Without a plate the request carries key 0 and the asset query is skipped.
    QString ativo = QStringLiteral("0");
    if (!placa.isEmpty()) {
        // An asset with no write-off date qualifies at once. Otherwise its newest movement
        // decides, by date and then by the higher key: of movements 10 and 11 on the same day, 11
        // counts. If a plate occurs more than once, the order puts the lowest asset key first.
        ativo = Select_Generico_Valor_SCT(
                    QStringLiteral("Select A.ID_Ativo_Fixo  From AF_Ativo_Fixo A  Where A.ID_Empresa = %1    and A.Identificador = %2"
                                   "    and (A.Data_da_Baixa Is Null or (Select Top 1 M.ID_AF_Tipo_Movimento  From AF_Ativo_Fixo_Movimento M"
                                   "  Where M.ID_Ativo_Fixo = A.ID_Ativo_Fixo  Order By M.Data_do_Movimento Desc, M.ID_AF_Movimento Desc) = %3)"
                                   "  Order By A.ID_Ativo_Fixo")
                        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(placa),
                             vx::sqlNumber(vx::domain::Tipo_Movimento_Ativo::Depreciacao)))
                    .trimmed();
        // An empty result converts to 0, so this test covers both no row and an unusable key.
        if (ativo.toLongLong() <= 0) {
            vx::information(QStringLiteral("Ativo Fixo informado é inexistente nesta empresa. Verifique!!!"));
            return;
        }
    }
    // 4.
    if (!vx::confirm(QStringLiteral("O Processo irá excluir todos as depreciações para o critério escolhido. Confirma a operação?")))
        return;
    // 5.
    QDomDocument pedido;
    // The root must exist before the elements are added. The key found above stays text, as it
    // goes into the request unchanged.
    Criar_Raiz_XML(pedido, QStringLiteral("processar_depreciacao"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("id_empresa"), vx::sqlNumber(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(pedido, QStringLiteral("ano"), vx::sqlNumber(ano));
    Adicionar_Elemento_XML(pedido, QStringLiteral("mes"), vx::sqlNumber(mes));
    Adicionar_Elemento_XML(pedido, QStringLiteral("id_ativo_fixo"), ativo);
    // The window is not closed afterwards, so another period or plate can be processed. The text
    // given here is the message for success.
    Mostrar_Resultado_Comando(Executar_Comando(Enviar_Comando_SCT, pedido), QStringLiteral("Depreciação Processada"));
}

void registerWindows_UfrmAF_Processar_Depreciacao()
{
    // Registered by name so that it can be opened through the registry.
    vx::registerWindow<TfrmAF_Processar_Depreciacao>(QStringLiteral("TfrmAF_Processar_Depreciacao"));
}
