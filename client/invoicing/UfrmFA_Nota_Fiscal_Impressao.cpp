// The print menu of the invoice window: the pre-printed invoice, the DANFE (e-mailed as a PDF
// the first time), the lengths and returned-goods packing lists, the lot labels, and the
// quality certificates offered after a print.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UrptFA_Impressao_DANFE.h"
#include "client/invoicing/UrptFA_Romaneio_de_Retorno_de_Mercadoria.h"
#include "client/invoicing/UrptRomaneio_de_Nota_Fiscal.h"
#include "client/quality/UfrmCQ_Emissao_Certificado.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Decides whether the current invoice may be printed, gathers what the printout needs, hands it to
// a report object or a registered window, and for the two invoice prints moves the invoice to
// status 3. Criar_Menu_Impressao ties the menu actions to the handlers, which test their
// conditions first and leave with a message when one fails. The handlers work on the window's
// current rows, reading invoice values through Campo_NF and item values through Campo_Item. The
// DANFE path depends on its order: prepare, fill the report, mail it while the status is 2, show
// it, then change the status. Both invoice prints end by offering certificates through
// Imprimir_Certificados.
constexpr int kImp_Contingencia_FS_DA = 5;

const QString kImp_Sem_Certificados = QStringLiteral("Não há certificados a serem impressos, por favor verificar !!!");

// Either right is enough, and the second is looked up only when the first is missing. Callers word
// their own refusal, since it differs by document.
bool impPodeImprimir()
{
    return frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Incluir_Notas_Fiscais, false) || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_Notas_Fiscais, false);
}

// The hourglass for as long as the print object works.
struct ImpAmpulheta {
    // Qt keeps override cursors on a stack, so this push needs exactly one pop. The destructor
    // does it, which also restores the pointer when printing throws.
    ImpAmpulheta() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ImpAmpulheta() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time for a single push, so copying is ruled out.
    ImpAmpulheta(const ImpAmpulheta &) = delete;
    ImpAmpulheta &operator=(const ImpAmpulheta &) = delete;
};

} // namespace

// Must run once per window: a second run would connect each action again, and one click would then
// run its handler twice.
void TfrmFA_Nota_Fiscal::Criar_Menu_Impressao()
{
    const auto ligar = [this](const char *nome, void (TfrmFA_Nota_Fiscal::*acao)()) {
        // The action is found by its object name inside pmImprimir, so renaming an action in the
        // menu means changing the matching text below as well.
        QAction *a = pmImprimir->findChild<QAction *>(QString::fromLatin1(nome));
        QObject::connect(a, &QAction::triggered, this, [this, acao] { vx::guarded([this, acao] { (this->*acao)(); }); });
    };
    ligar("mniImprimir_NF", &TfrmFA_Nota_Fiscal::MenuImprimir_NFClick);
    ligar("mniImprimir_DANFE", &TfrmFA_Nota_Fiscal::MenuImprimir_DANFEClick);
    ligar("mniImprimir_Romaneio_Comprimentos", &TfrmFA_Nota_Fiscal::MenuImprimir_Romaneio_ComprimentosClick);
    ligar("mniImprimir_Etiquetas", &TfrmFA_Nota_Fiscal::MenuImprimir_EtiquetasClick);
    ligar("mniImprimir_Romaneio_Retorno", &TfrmFA_Nota_Fiscal::MenuImprimir_Romaneio_de_Retorno_de_MercadoriasClick);
}

// Gives 0 for a closed dataset, an empty one and a null field alike, so callers can read it
// without checks but cannot tell these cases apart. Callers that need a real id test for a value
// above 0.
qint64 TfrmFA_Nota_Fiscal::Campo_Item(const char *Coluna) const
{
    if (!cdsFA_Nota_Fiscal_Item.active() || cdsFA_Nota_Fiscal_Item.isEmpty())
        return 0;
    const vx::Field *f = cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : f->asInteger();
}

// Moves the current invoice to status 3. The key is read from the row at the moment of the call,
// so the window must still stand on the invoice that was printed.
void TfrmFA_Nota_Fiscal::Alterar_Status_Impressao_Efetuada()
{
    Enviar_Comando_SFA(QStringLiteral("<alterar_status_fa_nota_fiscal>") + Elemento_Comando("id_empresa", Campo_NF("ID_Empresa"))
                       + Elemento_Comando("id_serie", Campo_NF("ID_Serie")) + Elemento_Comando("id_nota_fiscal", Campo_NF("ID_Nota_Fiscal"))
                       + Elemento_Comando("id_status_faturamento", 3) + QStringLiteral("</alterar_status_fa_nota_fiscal>"));
}

// ---- "Imprimir NF": the pre-printed form on the printer port ----

void TfrmFA_Nota_Fiscal::MenuImprimir_NFClick()
{
    // Status 3 is what Alterar_Status_Impressao_Efetuada sets, so accepting it beside 2 is what
    // allows a reprint.
    if (const int status = Retornar_Status_Faturamento(); status != 2 && status != 3) {
        vx::information(QStringLiteral("Status atual da Nota Fiscal não permite a impressão!"));
        return;
    }
    if (!impPodeImprimir()) {
        vx::information(QStringLiteral("O usuário atual não tem permissão para Imprimir Notas Fiscais."));
        return;
    }
    // The DANFE handler makes the opposite test, so for a given company only one of the two
    // invoice prints gets past this point.
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("A empresa atual somente faz a emissão de Notas Fiscais Eletrônicas!"));
        return;
    }
    const QString nome = QStringLiteral("TRptImpressao_de_Nota_Fiscal");
    vx::WindowRegistry &registro = vx::WindowRegistry::instance();
    // Leaving here keeps an unregistered print form from reaching the confirmation and the status
    // change below.
    if (!registro.has(nome)) {
        registro.open(nome, this); // "not available yet"
        return;
    }
    const qint64 serie = Campo_NF("ID_Serie"), numero = Campo_NF("ID_Nota_Fiscal");
    // The operation comes from the invoice's first item in item order; no row, a null or a text
    // that is no number all end as 0.
    int operacao = int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select Top 1 IsNull(ID_Entrada_Saida, 0)  From FA_Nota_Fiscal_Item"
                                                                                "  Where ID_Serie = %1    and ID_Nota_Fiscal = %2"
                                                                                "  Order By ID_Nota_Fiscal_Item")
                                                                     .arg(vx::sqlNumber(serie), vx::sqlNumber(numero)))
                                           .trimmed(),
                                       0));
    // Falls back to the invoice's request when the items gave no operation. For example, a first
    // item with a null operation gives 0, and the request's value is used; if that is missing too,
    // the form receives 0.
    if (operacao < 1)
        operacao = int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Entrada_Saida, 0)  From FA_Solicitacao_NF"
                                                                                "  Where ID_Solicitacao_NF = %1")
                                                                     .arg(vx::sqlNumber(Campo_NF("ID_Solicitacao_NF"))))
                                           .trimmed(),
                                       0));
    // Another company's invoices go to its laser printer (PCL); ours to the dot-matrix codes.
    const bool outraEmpresa = Campo_NF("ID_Empresa") != frmMain->Empresa_Atual;
    // This one sequence fills all three font settings below, so for another company's invoice they
    // do not differ from one another.
    const QByteArray pcl = QByteArray("\x1b(s20H\x1b(s4102T");
    try {
        {
            // The inner block ends the hourglass before the confirmation, so the user answers with
            // the normal pointer.
            ImpAmpulheta ampulheta;
            registro.open(nome, this, [&](QWidget &w) {
                // The form is known here only as a QWidget, so its input travels as properties by
                // name. A misspelt name raises no error, because Qt then simply adds a dynamic
                // property.
                w.setProperty("Constante_Impressao", outraEmpresa ? pcl : QByteArray("\x1b!\x01", 3));
                w.setProperty("PI15", outraEmpresa ? pcl : QByteArray("\x1b!\x04", 3));
                w.setProperty("PI20E", outraEmpresa ? pcl : QByteArray("\x1b!%"));
                w.setProperty("Impressao_51", outraEmpresa);
                w.setProperty("ID_Nota_Fiscal", numero);
                w.setProperty("ID_Serie", serie);
                w.setProperty("ID_Entrada_Saida", operacao);
            });
        }
        // Only a yes changes the status. After a no the invoice keeps its status and can be
        // printed again, and no certificates are offered.
        if (!vx::confirm(QStringLiteral("ATENÇÃO!!! \rA Nota Fiscal foi impressa corretamente???")))
            return;
        Alterar_Status_Impressao_Efetuada();
        if (!Imprimir_Certificados(false))
            vx::information(kImp_Sem_Certificados);
    } catch (const std::exception &e) {
        vx::information(QStringLiteral("Erro de comunicação com a porta da impressora!!!\rVerifique se a nota fiscal foi impressa corretamente!!!\r")
                        + QString::fromUtf8(e.what()));
    }
}

// ---- "Imprimir DANFE" ----

void TfrmFA_Nota_Fiscal::MenuImprimir_DANFEClick()
{
    const int status = Retornar_Status_Faturamento();
    // Both conditions are needed. A type 5 invoice in status 6 gets a reminder and goes on, while
    // a type 5 invoice in status 2 is treated as an ordinary one, including the status change at
    // the end.
    const bool contingencia = Campo_NF("NFE_Tipo_de_Emissao") == kImp_Contingencia_FS_DA && status == 6;
    if (contingencia) {
        vx::information(QStringLiteral("O processo de Emissão de NF-e em Contingência esta ativo. Favor verificar se o Formulário de Segurança "
                                       "esta corretamente inserido na impressora!!!"));
    } else if (status != 2 && status != 3) {
        vx::information(QStringLiteral("Status atual da Nota Fiscal não permite a impressão!"));
        return;
    }
    if (!impPodeImprimir()) {
        vx::information(QStringLiteral("O usuário atual não tem permissão para Imprimir Notas Fiscais."));
        return;
    }
    if (!Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("A empresa atual não está autorizada para a emissão de Notas Fiscais Eletrônicas!"));
        return;
    }
    const QString nf = QStringLiteral("ID_Serie = %1    and ID_Nota_Fiscal = %2").arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal")));
    // Reads a single value as a whole number, with 0 for an empty or unreadable answer.
    const auto contar = [](const QString &sentenca) { return int(vx::strToIntDef(Select_Generico_Valor_SFA(sentenca).trimmed(), 0)); };
    // Returned-goods rows take up lines as items do, so both tables count towards the limit.
    const int linhas = contar(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where ") + nf)
                       + contar(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Retorno  Where ") + nf);
    // A missing or null setting gives 0, which refuses an invoice with even one line instead of
    // lifting the limit. A total equal to the limit still prints: with a limit of 65, 40 items and
    // 25 returned rows pass, and a 26th returned row is refused.
    const int limite = contar(QStringLiteral("Select IsNull(Qtde_Max_de_Linhas_por_NF, 0)  From FA_Parametro  Where ID_Empresa = %1")
                                  .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // The text names 65 items whatever the configured limit: the form the users know.
    if (linhas > limite) {
        vx::information(QStringLiteral("Impossível a impressão, quantidade de itens superior a 65 itens!!!"));
        return;
    }
    // DANFE belongs to the window, so its header dataset can still be examined after a failed
    // preparation to choose the message.
    if (!DANFE.Preparar(frmMain->Empresa_Atual, int(Campo_NF("ID_Serie")), int(Campo_NF("ID_Nota_Fiscal")), cdsFA_Nota_Fiscal_Item.recordCount())) {
        // Without a header row the NF-e has no access key yet; otherwise the preparation has
        // already said which returned-goods row it could not apportion.
        if (!DANFE.cdsFA_Impressao_DANFE.active() || DANFE.cdsFA_Impressao_DANFE.isEmpty())
            vx::information(QStringLiteral("Aguarde a geração da Chave de Acesso da NF-e para imprimir o DANFE"));
        return;
    }
    TrptFA_Impressao_DANFE danfe(this);
    danfe.Carregar(DANFE);
    danfe.Contar_Paginas();
    danfe.Preencher_Vencimentos_e_Valores_Duplicatas();
    danfe.Preencher_Dados_Adicionais_NFe();
    danfe.Preencher_Canhoto_Nota_Fiscal_Eletronica();
    // Kept in its own variable because the certificates step needs the status from before the
    // change to 3 below. At 2 the DANFE is mailed and the certificate window is told to mail too;
    // a reprint at 3 or a contingency print at 6 does neither.
    const int statusEnvio = Retornar_Status_Faturamento();
    if (statusEnvio == 2)
        Enviar_DANFE_por_EMail(danfe);
    danfe.Visualizar();
    // A contingency print leaves the invoice in status 6.
    if (!contingencia && (status == 2 || status == 3))
        Alterar_Status_Impressao_Efetuada();
    // Certificates are looked for only when the current item row has a lot. Without a lot, or when
    // none are found, control falls through to the message.
    if (Campo_Item("ID_Lote_Item_Fat") > 0 && Imprimir_Certificados(statusEnvio == 2))
        return;
    vx::information(kImp_Sem_Certificados, QStringLiteral("Impressão de Certificados"));
}

// Sends up to two separate mails with the same PDF, one to the customer and one to the finance
// users. Neither depends on the other, and a failure to send does not stop the caller from showing
// the DANFE.
void TfrmFA_Nota_Fiscal::Enviar_DANFE_por_EMail(TrptFA_Impressao_DANFE &Danfe)
{
    const QString numero =
        Preencher_Zeros_Esquerda(QString::number(Danfe.cdsFA_Impressao_DANFE.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger()), 7);
    const QString remetente = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual());
    const QString endereco = Select_Generico_Valor_SFA(QStringLiteral("Select EMail_NFE  From PG_Terceiro  Where ID_Terceiro = %1")
                                                           .arg(vx::sqlNumber(Campo_NF("ID_Terceiro"))));
    // The finance users to warn of an invoice under a special payment condition.
    QStringList financeiro;
    // An invoice without a payment condition skips the lookup, which leaves the finance list empty
    // and so sends no finance mail.
    if (const qint64 condicao = Campo_NF("ID_Condicao_Pagamento"); condicao > 0) {
        const QString informar = Select_Generico_Valor_SFA(QStringLiteral("Select Informar_Depto_Financeiro  From PG_Condicao_Pagamento"
                                                                          "  Where ID_Condicao_Pagamento = %1")
                                                               .arg(vx::sqlNumber(condicao)));
        if (informar.trimmed() == QLatin1String("S")) {
            // Picks the users who hold the special payment condition right in the current company,
            // with access marked 'S'.
            const QString resposta = Select_Generico_XML_SFA(
                QStringLiteral("Select E.Endereco_EMail_Externo  From CA_Entidade E, CA_Entidade_Comportamento C"
                               "  Where C.ID_Entidade = E.ID_Entidade    and C.ID_Empresa = %1    and C.ID_Comportamento = %2"
                               "    and C.Acesso_Permitido = 'S'  Order By E.ID_Entidade")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(vx::domain::Comportamento::Condicao_Pagamento_Especial)));
            QDomDocument xml;
            // An empty or unreadable reply just leaves the list empty; the customer's mail still
            // goes out.
            if (!resposta.isEmpty() && Carregar_XML(xml, resposta)) {
                const QDomNodeList itens = xml.documentElement().elementsByTagName(QStringLiteral("item"));
                // Takes the first column of each row whatever its name, and drops blank addresses
                // so that the joined recipient list has no empty entries.
                for (int i = 0; i < itens.size(); ++i)
                    if (const QString e = itens.at(i).firstChildElement().text().trimmed(); !e.isEmpty())
                        financeiro << e;
            }
        }
    }
    // A customer without an NF-e address gets no mail; the print and the status go on.
    if (endereco.trimmed().isEmpty())
        vx::information(QStringLiteral("O Cliente não possui e-mail de NF-e cadastrado. O DANFE não foi enviado por e-mail!"));
    if (endereco.trimmed().isEmpty() && financeiro.isEmpty())
        return;

    // Created only after the early return, so no attachment is made when there is nobody to send
    // it to.
    const TAnexo_PDF anexo(Danfe.qrpDANFE, QStringLiteral("NF_") + numero + QLatin1Char('_') + remetente + QStringLiteral(".pdf"));
    // A refusal is shown and then passed over, so a refused customer mail does not hold back the
    // finance one.
    const auto enviar = [&](const QString &para, const QString &assunto, const QString &corpo) {
        const Resposta_Comando r = Enviar_EMail_Externo_Anexo(para, assunto, corpo, anexo);
        if (!r.Aceito())
            vx::information(r.Recusa);
    };
    if (!endereco.trimmed().isEmpty())
        enviar(endereco, QStringLiteral("NF ") + numero + QStringLiteral(" - ") + remetente,
               QStringLiteral("Segue arquivo PDF da NF ") + numero + QStringLiteral(" - ") + remetente);
    // All finance users share one message, their addresses joined by semicolons.
    if (!financeiro.isEmpty())
        enviar(financeiro.join(QStringLiteral("; ")),
               QStringLiteral("Nota Fiscal Emitida com Condição de Pagamento Especial - NF ") + numero + QStringLiteral(" - ") + remetente,
               QStringLiteral("Nota Fiscal Emitida com a Condição de Pagamento: ") + edtCondicao_Pagamento->text());
}

// Returns false, without showing the window, when the invoice has no certificates. True means only
// that the window was shown, not that anything was printed in it.
bool TfrmFA_Nota_Fiscal::Imprimir_Certificados(bool Enviar_Email)
{
    TfrmCQ_Emissao_Certificado certificados(this);
    certificados.Serie_Lote_Selecionado.clear();
    certificados.NF_Serie_Selecionado = QString::number(Campo_NF("ID_Serie"));
    certificados.NF_Numero_Selecionado = Campo_NF("ID_Nota_Fiscal");
    certificados.Razao_Social_Selecionado = edtCliente->text();
    certificados.CNPJ_CPF_Selecionado = CNPJ_CPF;
    // With the lot and invoice selectors disabled, the user stays on the invoice that was just
    // printed.
    certificados.edtLote->setEnabled(false);
    certificados.btnProcura_Lote->setEnabled(false);
    certificados.btnProcura_Nota_Fiscal->setEnabled(false);
    certificados.Enviar_Email = Enviar_Email;
    certificados.setProperty("Enviar_Email", Enviar_Email);
    // Has to follow the assignments above, which tell it which invoice to load; the flag that
    // decides whether the window opens is read only afterwards.
    certificados.Carregar_Dados_Certificados();
    if (!certificados.Existem_Certificados_para_a_NF_Emitida)
        return false;
    vx::showModal(certificados);
    return true;
}

// ---- Packing lists and labels ----

void TfrmFA_Nota_Fiscal::MenuImprimir_Romaneio_ComprimentosClick()
{
    if (!impPodeImprimir()) {
        vx::information(QStringLiteral("O usuário atual não tem permissão para Imprimir Romaneios"));
        return;
    }
    TrptRomaneio_de_Nota_Fiscal romaneio(this);
    // The invoice key comes from the item row, the customer and company from the invoice row. With
    // no items the key is 0.
    romaneio.ID_Nota_Fiscal = int(Campo_Item("ID_Nota_Fiscal"));
    romaneio.ID_Serie = int(Campo_Item("ID_Serie"));
    romaneio.ID_Terceiro = int(Campo_NF("ID_Terceiro"));
    romaneio.ID_Empresa = int(Campo_NF("ID_Empresa"));
    // The search uses the ids set above and must come before the report is shown.
    romaneio.Procurar_Itens_NF();
    romaneio.Visualizar();
}

void TfrmFA_Nota_Fiscal::MenuImprimir_EtiquetasClick()
{
    if (!impPodeImprimir()) {
        vx::information(QStringLiteral("O usuário atual não tem permissão para Imprimir Etiquetas"));
        return;
    }
    const qint64 serie = Campo_Item("ID_Serie"), numero = Campo_Item("ID_Nota_Fiscal");
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
        // Uses the company the user is working in, whereas the lengths packing list takes the
        // company from the invoice row.
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Serie_Nota_Fiscal", serie);
        w.setProperty("ID_Nota_Fiscal", numero);
    });
}

void TfrmFA_Nota_Fiscal::MenuImprimir_Romaneio_de_Retorno_de_MercadoriasClick()
{
    if (!impPodeImprimir()) {
        vx::information(QStringLiteral("O usuário atual não tem permissão para Imprimir Romaneio de Retorno de Mercadorias"));
        return;
    }
    const int empresa = int(Campo_NF("ID_Empresa"));
    // Only the current item row decides whether the list may be printed; with no items the
    // operation is 0.
    const qint64 operacao = Campo_Item("ID_Entrada_Saida");
    bool terceiros = false;
    for (const char *cfop : {"124", "125", "902", "903", "925"}) {
        // The CFOP is turned into the operation id of the invoice's company, because the item
        // stores that id and not the code itself.
        const int id = Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("S"), empresa);
        // The id > 0 test matters when there is no item: the operation is then 0, and a lookup
        // that gave 0 would otherwise count as a match and let the print through.
        terceiros = terceiros || (id > 0 && id == operacao);
    }
    if (!terceiros) {
        vx::information(QStringLiteral("A impressão de Romaneios de Retorno de Mercadoria somente é permitido para operações relativas à materiais "
                                       "de terceiros!"));
        return;
    }
    // Declared outside the block so that the wait window is gone before a message or the report
    // appears.
    QString resposta;
    {
        Mensagem_Aguarde aguarde;
        // The command name is spelt "romaneiro", unlike the names around it. The opening and
        // closing tags must agree, and respelling them would send a different command.
        resposta = Enviar_Comando_SFA(QStringLiteral("<retornar_romaneiro_de_retorno_de_mercadoria>") + Elemento_Comando("id_serie", Campo_NF("ID_Serie"))
                                      + Elemento_Comando("id_nota_fiscal", Campo_NF("ID_Nota_Fiscal"))
                                      + QStringLiteral("</retornar_romaneiro_de_retorno_de_mercadoria>"));
    }
    // A refusal comes back without items and reads as nothing to print.
    if (resposta.trimmed().isEmpty() || !Carregar_XML(frmMain->Resultado_XML, resposta)
        || frmMain->Resultado_XML.documentElement().firstChildElement(QStringLiteral("item")).isNull()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas"));
        return;
    }
    TrptFA_Romaneio_de_Retorno_de_Mercadoria romaneio(this);
    // QDomDocument copies share their nodes, so a plain assignment would tie the report to the
    // main window's shared result document. The deep clone keeps the report's data unchanged if
    // that document is altered later.
    romaneio.XML_Romaneio_de_Retorno_de_Mercadoria = frmMain->Resultado_XML.cloneNode(true).toDocument();
    romaneio.Carregar();
    romaneio.Visualizar();
}
