// The invoice window's own editing: invoices come only from loadings and invoice requests; a
// change opens what the invoice's status and the user's behaviours allow, the confirmation
// checks weights, the accounting month and the freight cost before the note and the header are
// saved; an unfinalised invoice is deleted by its issuer through the server; the items open in
// the item window and the note takes a standard text filled in by the user.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item.h"
#include "client/invoicing/UfrmFA_Texto_Padrao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Puts a behaviour code to the main window with the same second argument each time. Callers that
// need an answer more than once keep it in a local.
bool nfeComportamento(int comportamento)
{
    return frmMain->Verificar_Comportamento_Entidade(comportamento, false);
}

// The controls that follow the open state of a change, by component name.
const char *const kNFE_Controles_Abertos[] = {"dbcbID_Especie", "cmbResponsavel_Frete", "dbedtValor_Total_Frete_NF_Fat",
                                              "dbedtValor_Total_Seguro_NF_Fat", "dbedtMarca_Vol_Transportados",
                                              "dbedtQtde_Vol_Transportados", "dbedtEspecie_Vol_Transportados",
                                              "dbedtPeso_Total_Emb_NF_Fat", "dbedtPeso_Total_Bruto_NF_Fat"};

} // namespace

// Installs the defaults for new headers and leaves the window's own edit controls closed. They are
// opened again by btnAlterarClick, according to status and behaviours.
void TfrmFA_Nota_Fiscal::Preparar_Edicao()
{
    // The defaults are worked out when a record is created, not when this is installed, so
    // company, user and clock are those of that moment. The handler captures nothing from the
    // window and works through the dataset it is given. Status 1 makes the new invoice an open
    // one, and the current user becomes the issuer that btnAlterarClick and btnExcluirClick
    // compare against.
    cdsFA_Nota_Fiscal.onNewRecord = [](vx::ClientDataSet &ds) {
        const auto campo = [&](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
        campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        campo("ID_Especie")->setAsInteger(1);
        campo("Nota_Fiscal_de_Entrada")->setAsString(QStringLiteral("S"));
        campo("ID_Status_Faturamento")->setAsInteger(1);
        campo("Data_Inclusao_NF_Fat")->setAsDateTime(QDateTime::currentDateTime());
        // An empty QTime beside a valid date gives midnight, so the issue date holds the day
        // alone, while the inclusion date above keeps the time.
        campo("Data_Emissao_NF_Fat")->setAsDateTime(QDateTime(QDate::currentDate(), QTime()));
        campo("ID_Resp_Emissao_NF")->setAsInteger(frmMain->Entidade_Atual);
        for (const char *flag : {"NF_Complementar_de_ICMS", "NF_Complementar_de_IPI", "NF_Frete_Substituicao_Tributaria"})
            campo(flag)->setAsString(QStringLiteral("N"));
    };
    Desabilitar_Controles_Edicao();
    // A name with no matching component is skipped, here and in btnAlterarClick, so a control
    // renamed in the form drops out of this handling without any error.
    for (const char *nome : kNFE_Controles_Abertos)
        if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(nome)))
            w->setEnabled(false);
}

void TfrmFA_Nota_Fiscal::Desabilitar_Controles_Edicao()
{
    for (QWidget *w : {static_cast<QWidget *>(edtTexto_Padrao_Codigo), static_cast<QWidget *>(btnProcura_Texto_NF),
                       static_cast<QWidget *>(btnProcura_PT_Entrada_Saida), findChild<QWidget *>(QStringLiteral("dbedtCusto_Frete_NF_Fat"))})
        if (w)
            w->setEnabled(false);
}

// Every refusal comes before the base class opens the edit, so a refused change leaves the header
// untouched. Afterwards the controls open by degree: status 1 or 7 opens the text, freight and
// volume fields, while a closed invoice opens just what the behaviours allow. With status 2 and
// Portaria alone, for example, btnProcura_PT_Entrada_Saida is enabled and the weights stay shut.
void TfrmFA_Nota_Fiscal::btnAlterarClick()
{
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    const int status = Retornar_Status_Faturamento();
    const bool aberta = status == 1 || status == 7;
    // An open invoice belongs to its issuer unless the user has the Data_de_Emissao_da_NF
    // behaviour. A closed one is not tested for the issuer; the behaviours further down decide on
    // it.
    if (aberta && !nfeComportamento(vx::domain::Comportamento::Data_de_Emissao_da_NF) && Campo_NF("ID_Resp_Emissao_NF") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o Emissor da Nota Fiscal tem permissão para alterá-la."));
        return;
    }
    // Statuses 10 and 6 block a change just for companies with the electronic invoice active. The
    // test stands ahead of the behaviours, so neither Portaria nor the freight behaviours open an
    // invoice that is waiting for Sefaz.
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        if (status == 10) {
            vx::information(QStringLiteral("Nota Fiscal Aguardando Cancelamento da Sefaz, alterações não permitidas!"));
            return;
        }
        if (status == 6) {
            vx::information(QStringLiteral("Nota Fiscal Aguardando Autorização da Sefaz, alterações não permitidas!"));
            return;
        }
    }
    const bool portaria = nfeComportamento(vx::domain::Comportamento::Portaria_em_NF_Finalizada);
    const bool custo = nfeComportamento(vx::domain::Comportamento::Custo_do_Frete_da_NF);
    const bool custoLimitado = nfeComportamento(vx::domain::Comportamento::Custo_do_Frete_Limitado);
    // A closed invoice needs Portaria, or both freight behaviours together; one freight behaviour
    // by itself is refused here.
    if (!aberta && !portaria && !(custo && custoLimitado)) {
        vx::information(QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser alterada."));
        return;
    }
    // The base class may decline to open the edit, so its result is checked before any control is
    // enabled.
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // Remembers the freight cost as it was before the user types. btnconfirmarClick measures a
    // reduction against it, so it has to be read before the controls open.
    Custo_Frete_Inicial_ = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Custo_Frete_NF_Fat"))->asDecimal();
    edtTexto_Padrao_Codigo->setEnabled(aberta);
    btnProcura_Texto_NF->setEnabled(aberta);
    for (const char *nome : kNFE_Controles_Abertos)
        if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(nome)))
            w->setEnabled(aberta);
    // The gross weight of an invoice all in tonnes is the items' own.
    const bool foraDeToneladas =
        Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, CE_Produto P  Where P.ID_Produto = I.ID_Produto_Item_Fat"
                                                 "    and IsNull(P.Codigo_Unidade, '') <> 'TON'    and I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2")
                                      .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
            .trimmed()
            .toInt()
        > 0;
    // Must follow the loop above, which has just enabled the gross weight along with the rest. The
    // count takes in items whose unit is not TON, a null unit included: one item in TON and one in
    // KG give 1 and the box opens. All in TON, or no items at all, gives 0 and it stays closed.
    if (QWidget *bruto = findChild<QWidget *>(QStringLiteral("dbedtPeso_Total_Bruto_NF_Fat")))
        bruto->setEnabled(aberta && foraDeToneladas);
    btnProcura_PT_Entrada_Saida->setEnabled(aberta || portaria);
    // Either freight behaviour is enough at this point, whatever the status, because the gate
    // above has already let the change through.
    if (custo || custoLimitado)
        if (QWidget *c = findChild<QWidget *>(QStringLiteral("dbedtCusto_Frete_NF_Fat")))
            c->setEnabled(true);
}

// Asks the server for the freight cost of the current invoice. The figure comes back in an element
// with the same name as the command, one level below the root. Confirmation uses it as the centre
// of the permitted band.
vx::Decimal TfrmFA_Nota_Fiscal::Calcular_Custo_Frete_Nota_Fiscal()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("calcular_fa_nota_fiscal_custo_frete"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SFA, comando);
    return vx::strToDecimalDef(r.Xml.documentElement().firstChildElement(QStringLiteral("calcular_fa_nota_fiscal_custo_frete")).text().trimmed());
}

vx::Decimal TfrmFA_Nota_Fiscal::Retornar_Diferenca_Custo_Frete(int ID_Recebimento)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), QString::number(ID_Recebimento));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    // The sign is turned round so that the caller can compare it with a positive reduction: a
    // server difference of -30 becomes 30, the amount by which the cost may still fall.
    return vx::Decimal() - vx::strToDecimalDef(r.Xml.documentElement().firstChildElement(QStringLiteral("diferenca_custo_frete")).text().trimmed());
}

// Runs the checks from the local ones to those that need the server, and a failed check returns
// before the base class saves the header. The note of an existing invoice is saved first, then a
// new invoice gets its number, then the header goes through the base class, and the totals and
// lists are refreshed last.
void TfrmFA_Nota_Fiscal::btnconfirmarClick()
{
    // Comes first because the checks below read the dataset fields and not the controls.
    if (!Gravar_Controle_Atual())
        return;
    const auto decimal = [this](const char *nome) { return cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(nome))->asDecimal(); };
    const vx::Decimal bruto = decimal("Peso_Total_Bruto_NF_Fat");
    // A gross weight of zero skips the check. Otherwise the packaging must be strictly lighter:
    // 100 against 100 is refused, 99 against 100 passes.
    if (bruto.sign() > 0 && !(decimal("Peso_Total_Emb_NF_Fat") < bruto)) {
        vx::information(QStringLiteral("Peso Total Embalagem deve ser menor que o Peso Total Bruto!"));
        return;
    }
    // The note goes to the NF-e without accents or tabs.
    if (cdsFA_Nota_Fiscal_Texto.active() && !cdsFA_Nota_Fiscal_Texto.isEmpty()) {
        vx::Field *texto = cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("Texto_NF_Faturamento"));
        const QString limpo = Substituir_Tabulacoes_por_Espaco(Remover_Acentos(texto->asString()));
        // Written back just when the cleaning changed something, so a note that was already plain
        // is not put into edit and adds no pending change to be sent.
        if (limpo != texto->asString()) {
            if (cdsFA_Nota_Fiscal_Texto.state() == vx::DataSetState::Browse)
                cdsFA_Nota_Fiscal_Texto.edit();
            texto->setAsString(limpo);
        }
    }
    const int status = Retornar_Status_Faturamento();
    const bool aberta = status == 1 || status == 7;
    const bool custoLimitado = nfeComportamento(vx::domain::Comportamento::Custo_do_Frete_Limitado);
    const QDateTime emissao = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
    // Judges the month of the issue date, not today's. An unavailable month stops the save just
    // for a closed invoice whose user has neither Portaria nor both freight behaviours; with
    // status 1 or 7 the month does not block.
    if (!Verificar_Mes_Contabil_Disponivel(emissao.date().year(), emissao.date().month()) && !aberta
        && !nfeComportamento(vx::domain::Comportamento::Portaria_em_NF_Finalizada) && !(nfeComportamento(vx::domain::Comportamento::Custo_do_Frete_da_NF) && custoLimitado)) {
        vx::information(QStringLiteral("Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!"));
        return;
    }
    const vx::Decimal custo = decimal("Custo_Frete_NF_Fat");
    // A positive freight cost needs an ID_PT_Entrada_Saida and a freight responsible other than 2.
    // A cost of zero skips both conditions.
    if (custo.sign() > 0) {
        if (Campo_NF("ID_PT_Entrada_Saida") < 1) {
            vx::information(QStringLiteral("Não é possível lançar o Custo do Frete em uma NF que não possui Veículo selecionado!"));
            return;
        }
        if (Campo_NF("ID_Responsavel_Frete") == 2) {
            vx::information(QStringLiteral("Não é possível lançar o Custo do Frete para uma NF cuja responsabilidade do frete pertence ao Destinatário!"));
            return;
        }
    }
    // Lowering the cost matters once the invoice is linked to a receipt in status 2. Without such
    // a receipt the Min has no value, the conversion gives 0 and the reduction is accepted.
    if (custo < Custo_Frete_Inicial_) {
        const int recebimento = Select_Generico_Valor_SCO(
                                    QStringLiteral("Select Min(V.ID_Recebimento)  From CO_Recebimento_Vinculo_Frete V, CO_Recebimento R"
                                                   "  Where R.ID_Recebimento = V.ID_Recebimento    and R.ID_Status_Recebimento = 2"
                                                   "    and V.ID_Serie = %1    and V.ID_Nota_Fiscal = %2")
                                        .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
                                    .trimmed()
                                    .toInt();
        // With a cost of 500 lowered to 450 the reduction is 50: a permitted difference of 30
        // refuses it, and one of exactly 50 lets it pass.
        if (recebimento > 0 && Retornar_Diferenca_Custo_Frete(recebimento) < Custo_Frete_Inicial_ - custo) {
            vx::information(QStringLiteral("Este Custo de Frete não pode ser reduzido para este Valor!!!"));
            return;
        }
    }
    // Taken before the save, which ends the Insert state, because the reopening on the last line
    // still has to know whether the invoice was new.
    const bool inserindo = cdsFA_Nota_Fiscal.state() == vx::DataSetState::Insert;
    // Limited to invoices that already exist, since a new one receives its series and number
    // further down.
    if (!inserindo && cdsFA_Nota_Fiscal_Texto.active()) {
        if (cdsFA_Nota_Fiscal_Texto.state() != vx::DataSetState::Browse)
            cdsFA_Nota_Fiscal_Texto.post();
        // With nothing pending the server is not called. An error count above zero ends the
        // confirmation before the header is saved.
        if (cdsFA_Nota_Fiscal_Texto.changeCount() > 0 && cdsFA_Nota_Fiscal_Texto.applyUpdates(0) > 0) {
            vx::information(QStringLiteral("Impossível efetuar alterações"));
            return;
        }
        Reabrir_Tabela(cdsFA_Nota_Fiscal_Texto, cdsFA_Nota_Fiscal_Texto.commandText());
        Ds_FA_Nota_Fiscal_Texto.setAutoEdit(false);
    }
    if (inserindo) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("retornar_proximo_numero_de_nota_fiscal"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        const Resposta_Comando r = Executar_Comando(Enviar_Comando_SFA, comando);
        // An empty answer leaves both key fields as they are. Otherwise the series is always taken
        // from the server, but the number just when the header has none, so a number already set
        // is kept.
        if (!r.Texto.trimmed().isEmpty()) {
            const QDomElement raiz = r.Xml.documentElement();
            cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(raiz.firstChildElement(QStringLiteral("id_serie")).text().trimmed().toInt());
            if (Campo_NF("ID_Nota_Fiscal") < 1)
                cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))
                    ->setAsInteger(raiz.firstChildElement(QStringLiteral("id_nota_fiscal")).text().trimmed().toInt());
        }
    }
    if (custoLimitado) {
        const vx::Decimal calculado = Calcular_Custo_Frete_Nota_Fiscal();
        const vx::Decimal informado = custo.round(2);
        const vx::Decimal limite(2);
        // The band is two either side of the calculated cost, limits included. For a calculated
        // 150.00, 148.00 and 152.00 pass while 147.99 and 152.01 are refused. The informed cost is
        // rounded to two places before comparing.
        if (informado < calculado - limite || calculado + limite < informado) {
            vx::information(QStringLiteral("Valor do Custo do Frete está fora do limite permitido!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the base class did not manage to save, the totals, the controls and the lists are left
    // alone.
    if (!Atualizacao_OK)
        return;
    Atualizar_Totais_Nota_Fiscal();
    Desabilitar_Controles_Edicao();
    Reabrir_Notas_Fiscais(inserindo);
}

void TfrmFA_Nota_Fiscal::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Desabilitar_Controles_Edicao();
    Atualizar_Nota_Fiscal();
}

// Shared by the search button and the typed code. Both callers have checked that the header is in
// edit and that the template window ended with a non-zero code, which this method relies on.
void TfrmFA_Nota_Fiscal::Aplicar_Texto_Padrao(TfrmFA_Texto_Padrao &Texto)
{
    cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Texto_Padrao_Selec"))->setAsInteger(Texto.ID_Texto_Padrao);
    edtTexto_Padrao->setText(Texto.cdsFA_Texto_Padrao.fieldByName(QStringLiteral("Descricao_Res_Texto_Padrao"))->asString().trimmed());
    // The invoice's existing note is overwritten and one is appended just when there is none, so
    // applying a second template does not add a second record. The change stays unposted here;
    // btnconfirmarClick posts and sends it.
    if (!cdsFA_Nota_Fiscal_Texto.isEmpty())
        cdsFA_Nota_Fiscal_Texto.edit();
    else
        cdsFA_Nota_Fiscal_Texto.append();
    cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(Campo_NF("ID_Serie"));
    cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->setAsInteger(Campo_NF("ID_Nota_Fiscal"));
    cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("Texto_NF_Faturamento"))->setAsString(Texto.Texto_Padrao_NF.join(QLatin1Char('\n')));
    pcItens_Texto->setCurrentWidget(findChild<QWidget *>(QStringLiteral("tbsTexto_NF")));
}

void TfrmFA_Nota_Fiscal::btnProcura_Texto_NFClick()
{
    if (!Editando())
        return;
    TfrmFA_Texto_Padrao texto(this);
    vx::showModal(texto);
    // A code still at 0 after the window closes means no template was chosen, and the current note
    // is kept.
    if (texto.ID_Texto_Padrao != 0)
        Aplicar_Texto_Padrao(texto);
}

void TfrmFA_Nota_Fiscal::edtTexto_Padrao_CodigoExit()
{
    const QString digitado = edtTexto_Padrao_Codigo->text().trimmed();
    if (!Editando() || digitado.isEmpty())
        return;
    // The template already filled in is not asked again each time the focus passes by.
    if (digitado == QString::number(Campo_NF("ID_Texto_Padrao_Selec")))
        return;
    // The flag tells a typed 0 from text that is no integer or is too large for an int, such as
    // 99999999999; toInt returns 0 for both of those.
    bool inteiro = false;
    const int codigo = digitado.toInt(&inteiro);
    if (!inteiro) {
        vx::information(QStringLiteral("O valor informado para o código do texto da Nota Fiscal é inválido."));
        edtTexto_Padrao_Codigo->setFocus();
        return;
    }
    // Looks within the current company, so a code that exists just for another company is reported
    // as not existing. Asking first avoids creating the template window for a wrong code.
    if (Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Texto_Padrao  Where ID_Empresa = %1    and ID_Texto_Padrao = %2")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(codigo)))
            .trimmed()
            .toInt()
        == 0) {
        vx::information(QStringLiteral("O valor informado para o código do texto da Nota Fiscal não existe."));
        edtTexto_Padrao_Codigo->setFocus();
        return;
    }
    TfrmFA_Texto_Padrao texto(this);
    // The code is set before Abre_Digitacao because this path does not go through the search
    // window's showModal. A 0 left afterwards means there is nothing to apply, as with the search
    // button.
    texto.ID_Texto_Padrao = codigo;
    texto.Abre_Digitacao();
    if (texto.ID_Texto_Padrao != 0)
        Aplicar_Texto_Padrao(texto);
}

// Does not call the base class, so this button never starts an insertion.
void TfrmFA_Nota_Fiscal::btnIncluirClick()
{
    vx::information(QStringLiteral("Inclusão de Notas Fiscais não permitida!!!"));
}

void TfrmFA_Nota_Fiscal::btnExcluirClick()
{
    const int status = Retornar_Status_Faturamento();
    if (status != 1 && status != 7) {
        vx::information(QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser Excluída!"));
        return;
    }
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    // Stricter than a change: no behaviour lets another user past this test.
    if (Campo_NF("ID_Resp_Emissao_NF") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o Emissor da Nota Fiscal tem permissão para excluí-la."));
        return;
    }
    // Needs both conditions: emission type 5 blocks deletion in status 7, while the same type in
    // status 1 goes on to the confirmation.
    if (Campo_NF("NFE_Tipo_de_Emissao") == 5 && status == 7) {
        vx::information(QStringLiteral("NF-e emitida em Processo de Contingência. Exclusão não permitida"));
        return;
    }
    if (vx::confirmCancel(QStringLiteral("Confirma a exclusão da Nota Fiscal e dos seus itens?")) != vx::Answer::Yes)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_fa_nota_fiscal"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(Campo_NF("ID_Empresa")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Adicionar_Elemento_XML(comando, QStringLiteral("processo_anulacao"), QStringLiteral("0"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    // A refusal is the server's to explain; the invoice stays as it is.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    const QString efetuada = resposta.Xml.documentElement().firstChildElement(QStringLiteral("exclusao_efetuada")).text().trimmed();
    // An accepted command counts as done when the answer is empty, when the element says true in
    // any case, or when it is exactly S. Anything else, such as false, ends in the error message.
    if (resposta.Texto.trimmed().isEmpty() || efetuada.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || efetuada == QLatin1String("S")) {
        // Passes true, as confirmation does for a new invoice, because the set of invoices has
        // changed; an edit of items passes false.
        Reabrir_Notas_Fiscais(true);
        return;
    }
    vx::information(QStringLiteral("Ocorreu um erro ao tentar excluir a Nota Fiscal."));
}

void TfrmFA_Nota_Fiscal::dbgItensDblClick()
{
    // An enabled confirm button stands for a header still being edited. Items open after that edit
    // is closed, so they work on a saved invoice.
    if (btnconfirmar->isEnabled()) {
        vx::information(QStringLiteral("Para inserir / editar um item é necessário confirmar a inclusão / edição da Nota Fiscal."));
        return;
    }
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    if (Campo_NF("ID_Terceiro") <= 0) {
        vx::information(QStringLiteral("Antes de editar os itens é necessário selecionar um Pedido ou uma Solicitação de NF."));
        return;
    }
    {
        // The inner block destroys the item window before the totals are worked out and the lists
        // reopened.
        TfrmFA_Nota_Fiscal_Item itens(this);
        itens.keyNota_Fiscal_Item.ID_Serie = int(Campo_NF("ID_Serie"));
        itens.keyNota_Fiscal_Item.ID_Nota_Fiscal = int(Campo_NF("ID_Nota_Fiscal"));
        const vx::Field *item = cdsFA_Nota_Fiscal_Item.active() && !cdsFA_Nota_Fiscal_Item.isEmpty()
                                    ? cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("ID_Nota_Fiscal_Item"))
                                    : nullptr;
        // Key 0 is passed when there is no current item, either because the list is closed or
        // empty or because its key is null.
        itens.keyNota_Fiscal_Item.ID_Nota_Fiscal_Item = item && !item->isNull() ? int(item->asInteger()) : 0;
        itens.ID_Terceiro = int(Campo_NF("ID_Terceiro"));
        // The letters cross over: S in the field means yes, it is an entry invoice, and becomes E;
        // any other value, blank included, becomes S for an exit.
        itens.Entrada_Saida = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Nota_Fiscal_de_Entrada"))->asString() == QLatin1String("S")
                                  ? QStringLiteral("E")
                                  : QStringLiteral("S");
        vx::showModal(itens);
    }
    if (!Permite_Alt_Incl_Excl)
        return;
    // Totals and CFOPs are brought up to date before the reopening, so that what is read back
    // already reflects the edited items.
    Atualizar_Totais_Nota_Fiscal();
    Atualizar_CFOPs_Nota_Fiscal();
    Reabrir_Notas_Fiscais(false);
}
