// The sales order window's header editing: who may insert, change and delete an order in
// which status, the controls opened while editing, the new order's defaults, the pickers, the
// checks of the confirmation and what is sent around the save (the change record of an
// approved order before the apply, the expedition and transfer rates after it).

#include "client/sales/UfrmVD_Pedido_Venda.h"

#include "client/sales/Alteracao_PV_Aprovado.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>

namespace {

// A state registration that does not exist for the tax authority.
bool semInscricaoEstadual(const QString &inscricao)
{
    // Trimmed and put in capitals first, so " isento " counts as having none, as does a blank
    // field.
    const QString ie = inscricao.trimmed().toUpper();
    return ie.isEmpty() || ie == QLatin1String("ISENTO") || ie == QLatin1String("ISENTA");
}

// Changes only the text colour; working on a copy of the label's own palette keeps its other
// colours.
void pintarRotulo(QLabel *rotulo, const QColor &cor)
{
    QPalette p = rotulo->palette();
    p.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(p);
}

} // namespace

// Writes an id into a field of the order, with 0 or less meaning none: the field is then cleared
// to null instead of holding a 0. The pickers rely on this, since a search closed without a choice
// leaves them with 0.
void TfrmVD_Pedido_Venda::Definir_Campo(const char *Coluna, qint64 Valor)
{
    vx::Field *f = cdsVD_Pedido.fieldByName(QString::fromLatin1(Coluna));
    if (Valor > 0)
        f->setAsInteger(Valor);
    else
        f->clear();
}

// ---- Insert, change, delete, cancel ----

void TfrmVD_Pedido_Venda::btnIncluirClick()
{
    // The base insert comes first because Habilitar_Edicao_Pedido below tells a new order from a
    // changed one by the dataset's state.
    TfrmPadraoCadastro::btnIncluirClick();
    // The representative can be picked only by a user who has representatives linked to him or who
    // may act for all of them. For others the button stays disabled, and the order keeps the
    // representative set by the defaults, if there is one.
    btn_Procurar_Representante->setEnabled(!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
                                           || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false));
    Habilitar_Edicao_Pedido(true);
    cdsVD_PedidoAfterScroll();
}

// Fills the defaults of a new order: status 1, not finalised, with the current user as issuer.
// That pair is what later lets this user, and no other, change or delete the order.
void TfrmVD_Pedido_Venda::cdsVD_PedidoAfterInsert()
{
    const auto definir = [this](const char *coluna, qint64 valor) { cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->setAsInteger(valor); };
    const auto texto = [this](const char *coluna, const char *valor) {
        cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->setAsString(QString::fromLatin1(valor));
    };
    definir("ID_Empresa", frmMain->Empresa_Atual);
    // Written only when the user has one; a 0 would be stored as if it were a representative,
    // since this helper does not turn it into null. The approvers below are guarded for the same
    // reason.
    if (frmMain->ID_Representante_Atual > 0)
        definir("ID_Representante", frmMain->ID_Representante_Atual);
    cdsVD_Pedido.fieldByName(QStringLiteral("Data_Emissao_PV"))->setAsDateTime(vx::now());
    definir("ID_Status_Pedido_Venda", 1);
    definir("ID_Responsavel_Emissao_PV", frmMain->Entidade_Atual);
    // The same value that distribution type 1 gives in cdsVD_PedidoID_Tipo_DistribuicaoChange.
    definir("ID_Responsavel_Frete", 2);
    definir("ID_Origem_Compra", 1);
    if (ID_Responsavel_Gerencia > 0)
        definir("ID_Resp_Aprovacao_Gerencia", ID_Responsavel_Gerencia);
    if (ID_Responsavel_Diretoria > 0)
        definir("ID_Resp_Aprovacao_Diretoria", ID_Responsavel_Diretoria);
    texto("Liberado_para_Expedicao", "S");
    texto("Valor_Min_Dupl_Liberado_PV", "N");
    texto("Valor_Min_Dupl_Liberado_Fat", "N");
}

// Decides by status and user whether the order may be changed, and how much of it. The cases that
// break go on to the full edit at the end; the others return, either refused or with a narrower
// edit already opened.
void TfrmVD_Pedido_Venda::btnAlterarClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    const int status = Retornar_Status_Pedido_Venda();
    const bool emissor = Campo_Pedido("ID_Responsavel_Emissao_PV") == frmMain->Entidade_Atual;
    const bool libera = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Liberar_PV_para_Expedicao, false);
    switch (status) {
    // Refused to everybody: these statuses return before any permission is looked at.
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        vx::information(QStringLiteral("Pedido de Venda em status que impede alteração!"));
        return;
    // An approved order takes either permission. With the expedition release,
    // Habilitar_Edicao_Pedido then opens just the release check box, even if the user holds the
    // other one too.
    case 9:
        if (!Possui_Permissao_para_Alteracao_de_PV_Aprovados && !libera) {
            vx::information(QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
            return;
        }
        break;
    // Here the release permission does not help; only the issuer gets through.
    case 1:
        if (!emissor) {
            vx::information(QStringLiteral("Somente o responsável pela inclusão pode modificar um PV Não Finalizado!"));
            return;
        }
        break;
    default:
        // In the remaining statuses, a user who may release to expedition goes on to the common
        // edit, where only the release check box opens for him.
        if (libera)
            break;
        if (status == 2 && emissor) {
            // The issuer may still name another management approver, and the two texts.
            TfrmPadraoCadastro::btnAlterarClick();
            // Habilitar_Edicao_Pedido is not called on this path, so the controls it would open
            // are left alone; this one is opened by hand and the finalisation is hidden by hand.
            btnSelecionarRespAprovGerencia->setEnabled(true);
            btnFinalizar->setVisible(false);
            cdsVD_PedidoAfterScroll();
            return;
        }
        vx::information(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Edicao_Pedido(true);
    cdsVD_PedidoAfterScroll();
}

// An order can be deleted only while it is not being edited, is not finalised and belongs to the
// current user. The checks run in that order, and the first that fails gives its message and
// leaves the order untouched.
void TfrmVD_Pedido_Venda::btnExcluirClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    if (Editando()) {
        vx::information(QStringLiteral("O PV somente pode ser excluído se não estiver em edição!"));
        return;
    }
    if (Retornar_Status_Pedido_Venda() != 1) {
        vx::information(QStringLiteral("Somente é permitida a exclusão de Pedidos de Venda que estejam Não Finalizados!"));
        return;
    }
    if (Campo_Pedido("ID_Responsavel_Emissao_PV") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode excluir o Pedido de Venda!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    cdsVD_PedidoAfterScroll();
}

void TfrmVD_Pedido_Venda::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    btn_Procurar_Representante->setEnabled(false);
    // Aplicar_Tipo_Pedido takes the requirement off for types 8 and 11. It belongs to the field
    // and not to the record, so without this line it would stay off for the next order edited.
    // btnconfirmarClick puts it back after a save as well.
    if (cdsVD_Pedido.active())
        cdsVD_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setRequired(true);
    Habilitar_Edicao_Pedido(false);
    cdsVD_PedidoAfterScroll();
}

// Sets the header's controls for editing or browsing. Inside it the parameter Editando hides the
// method of the same name. Call it after the dataset has entered or left its editing state,
// because it reads that state.
void TfrmVD_Pedido_Venda::Habilitar_Edicao_Pedido(bool Editando)
{
    // These lead away from the order and are offered only while it is browsed.
    for (QToolButton *b : {btnPedidos_Vinculados, btnNotas_Fiscais, btnConsulta_de_Saldos_em_Estoque, btnCadastro_de_Terceiros})
        b->setEnabled(!Editando);
    // The finalisation belongs to a browsed order not finalised (the display shows it).
    btnFinalizar->setVisible(!Editando && !cdsVD_Pedido.isEmpty() && Campo_Pedido("ID_Status_Pedido_Venda") == 1);
    const bool novo = cdsVD_Pedido.state() == vx::DataSetState::Insert;
    // A user with the release permission gets the check box alone on an existing order, and the
    // early return leaves the other header controls as they were. On a new order he is treated
    // like anyone else.
    if (Editando && !novo && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Liberar_PV_para_Expedicao, false)) {
        ckboxLiberado_Expedicao->setEnabled(true);
        return;
    }
    ckboxLiberado_Expedicao->setEnabled(false);
    // These follow the editing alone, so the payment term and both approvers stay open even after
    // the expedition was released. Aplicar_Tipo_Pedido can still close the payment term by type.
    for (QWidget *w : std::initializer_list<QWidget *>{btn_Procura_Condicao_Pagamento, dblkpID_Tipo_Distribuicao,
                                                         btnSelecionarRespAprovGerencia, btnSelecionarRespAprovDiretoria})
        w->setEnabled(Editando);
    // Once the expedition is released, what it was based on is locked even while editing: type,
    // customer, delivery, destination, exchange and origin. A new order without an id yet always
    // takes the other branch.
    if (Verificar_Expedicao_Liberada()) {
        for (QWidget *w : std::initializer_list<QWidget *>{btnTipo_Pedido, btnProcurar_Cliente, btnProcurar_Cliente_Entrega,
                                                             dblkpID_Destino_Venda, btn_Procura_Troca, btnEmpresa_Fat_Transferencia,
                                                             dblkpOrigem_Compra})
            w->setEnabled(false);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{btnTipo_Pedido, btnProcurar_Cliente, btnProcurar_Cliente_Entrega,
                                                             dblkpID_Destino_Venda, btn_Procura_Troca})
            w->setEnabled(Editando);
        // The origin can be changed only while the order has no items.
        dblkpOrigem_Compra->setEnabled(Editando && cdsVD_Pedido_Item.isEmpty());
    }
    if (Editando)
        Focar_Primeiro_Campo_Habilitado();
}

// Tries the controls in the order they are filled in and stops at the first enabled one. If none
// is enabled the focus stays where it is.
void TfrmVD_Pedido_Venda::Focar_Primeiro_Campo_Habilitado()
{
    for (QWidget *w : std::initializer_list<QWidget *>{btn_Procurar_Representante, btnTipo_Pedido, btnProcurar_Cliente, dblkpID_Destino_Venda})
        if (w->isEnabled()) {
            w->setFocus();
            return;
        }
}

// ---- Confirmation ----

bool TfrmVD_Pedido_Venda::Verificar_Regras_Confirmacao()
{
    // The rules run one after another, and the first one broken shows its message and returns
    // false, so the user sees one problem at a time. True means that all passed. The record must
    // still be unsaved, since part of the work compares new values with old ones.
    const qint64 terceiro = Campo_Pedido("ID_Terceiro");
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    const qint64 destino = Campo_Pedido("ID_Destino_Venda");
    const qint64 origem = Campo_Pedido("ID_Origem_Compra");
    const auto inscricao = [](qint64 id) {
        return Select_Generico_Valor_SVD(QStringLiteral("Select Inscricao_Estadual  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(id));
    };
    // A delivery party other than the customer makes this a triangular operation. Types 7, 9, 10
    // and 11 refuse it, and the delivery party then needs a state registration; "ISENTO" counts as
    // having none.
    if (terceiro != Campo_Pedido("ID_Terceiro_Entrega")) {
        if (tipo == 7 || tipo == 9 || tipo == 10) {
            vx::information(QStringLiteral("Tipos de Pedidos de Venda de Entrega Futura não podem estar vinculados a Operações Triangulares !"));
            return false;
        }
        if (tipo == 11) {
            vx::information(QStringLiteral(
                "Tipo de Pedido de Venda de Beneficiamento Retorno Sem Condições não pode estar vinculado a Operações Triangulares !"));
            return false;
        }
        if (semInscricaoEstadual(inscricao(Campo_Pedido("ID_Terceiro_Entrega")))) {
            vx::information(QStringLiteral("Em operações triangulares o terceiro de entrega deve possuir Inscrição Estadual!"));
            return false;
        }
        // For destinations 2 and 3, the final consumer ones, the customer needs a registration
        // too, not just the delivery party.
        if ((destino == 2 || destino == 3) && semInscricaoEstadual(inscricao(terceiro))) {
            vx::information(QStringLiteral("Em operações triangulares para consumidor final o Cliente deve possuir Inscrição Estadual!"));
            return false;
        }
    }
    // Types 2 and 5 are the exchange types, the same pair for which Aplicar_Tipo_Pedido shows the
    // exchange controls.
    if ((tipo == 2 || tipo == 5) && Campo_Pedido("ID_Troca") <= 0) {
        vx::information(QStringLiteral("Uma Operação de Troca deve ser Informada!"));
        if (btn_Procura_Troca->isEnabled())
            btn_Procura_Troca->setFocus();
        return false;
    }
    if (destino == 2) {
        // The sale leaves from the company that invoices the transfer when one is set, otherwise
        // from the current one, so that company's state is the one compared with the customer's.
        const qint64 faturamento = Campo_Pedido("ID_Empresa_Fat_Transferencia");
        const Vetor_Dinamico_Padrao locais = Select_Generico_Linha_SVD(
            QStringLiteral("Select E.ID_Pais, E.Codigo_Estado, T.ID_Pais, T.Codigo_Estado  From PG_Empresa E, PG_Terceiro T"
                           "  Where E.ID_Empresa = %1    and T.ID_Terceiro = %2")
                .arg(vx::sqlNumber(faturamento > 0 ? faturamento : frmMain->Empresa_Atual), vx::sqlNumber(terceiro)));
        const auto c = [&](int i) { return i < locais.size() ? locais[i].trimmed() : QString(); };
        // Passes only with the same country and different states: country 1, state 10 against
        // country 1, state 20 is accepted, while equal states or different countries are refused.
        // A query that finds no row gives fewer than four values and is refused as well, and the
        // length test comes first for that reason.
        if (locais.size() < 4 || c(0) != c(2) || c(1) == c(3)) {
            vx::information(QStringLiteral(
                "O Destino da Venda como Consumidor Final Não Contribuinte de ICMS somente é permitida para operações de venda Interestaduais!"));
            return false;
        }
    }
    // This refuses nothing; it works out which approvals must be done again, for the change record
    // sent later. It has to happen before the apply, while the dataset still knows the old values.
    // If a rule below refuses the order, the next confirmation works the flags out afresh.
    if (cdsVD_Pedido.state() == vx::DataSetState::Edit && Retornar_Status_Pedido_Venda() == 9)
        Verificar_Necessidade_de_Nova_Aprovacao();
    if (!Verificar_Destino_Venda_Disponivel()) {
        vx::information(QStringLiteral("Destino da Venda não disponível para este Cliente. Contatar Depto. Fiscal!"));
        return false;
    }
    if (tipo == 8 && destino != 1) {
        vx::information(QStringLiteral("Pedidos de Transferência aceitam somente \"Industrialização\" como Destino Venda"));
        return false;
    }
    // Origins 3 and 5 count as imported. Origin 3 is refused for destination 5 and accepted for
    // 12; origin 1 is the other way round.
    const bool importado = origem == 3 || origem == 5;
    if (importado && destino == 5) {
        vx::information(QStringLiteral("Não é permitido aplicar Materiais Importados para este Destino da Venda!"));
        return false;
    }
    if (!importado && destino == 12) {
        vx::information(QStringLiteral("Não é permitido aplicar Materiais Nacionais para este Destino da Venda!"));
        return false;
    }
    return true;
}

// Saves the order in a fixed sequence: rules, change record, apply, then the follow-up commands.
// Each return before the apply leaves the order in editing with nothing saved.
void TfrmVD_Pedido_Venda::btnconfirmarClick()
{
    // Cleared first, so that a success left from an earlier save is not taken for this one when it
    // is tested after the base confirmation.
    Atualizacao_OK = false;
    if (!cdsVD_Pedido.active() || !Gravar_Controle_Atual())
        return;
    // Noted now because a successful apply takes the dataset out of the insert state, and the
    // steps after it still need to know.
    const bool novo = cdsVD_Pedido.state() == vx::DataSetState::Insert;
    if (!Verificar_Regras_Confirmacao())
        return;
    // An approved order is saved only with its change record, which the server holds for the
    // apply and writes with it (a failed apply leaves the order as it was).
    if (!novo && Retornar_Status_Pedido_Venda() == 9)
        Gravar_Alteracao_Pedido_Venda();
    TfrmPadraoCadastro::btnconfirmarClick();
    // Without a successful apply the controls stay as they are for another try, and neither the
    // expedition nor the rates are touched.
    if (!Atualizacao_OK)
        return;
    btn_Procurar_Representante->setEnabled(false);
    cdsVD_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setRequired(true);
    // The expedition is updated after any save, new or changed; the transfer rates below are
    // updated only for a changed order.
    Atualizar_Expedicao();
    if (novo) {
        Atualizar_Pedidos(true);
    } else {
        Alterar_Aliquotas_Transferencia();
        Atualizar_Pedidos(false);
    }
    Habilitar_Edicao_Pedido(false);
}

// ---- Pickers ----

void TfrmVD_Pedido_Venda::btnProcurar_ClienteClick()
{
    // The customer is chosen in two stages: the search and its checks, which touch no field of the
    // order, and the writing at the end. Any refusal in between therefore leaves the order's
    // customer as it was.
    if (!Editando())
        return;
    // The destination is needed beforehand because it decides the search's filter: for destination
    // 5 only customers with a SUFRAMA number are offered.
    if (Campo_Pedido("ID_Destino_Venda") <= 0) {
        vx::information(QStringLiteral("Favor escolher o Destino da Venda antes de escolher o Cliente!"));
        return;
    }
    const qint64 representante = Campo_Pedido("ID_Representante");
    if (representante <= 0) {
        vx::information(QStringLiteral("Antes de selecionar o Cliente é obrigatório selecionar o Representante."));
        if (btn_Procurar_Representante->isEnabled())
            btn_Procurar_Representante->setFocus();
        return;
    }
    // They start at 0 so that a search closed without a choice reads as none. The second function
    // passed to the open call fills them, and they are read right after it.
    qint64 escolhido = 0, entrega = 0;
    QString nome;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [&](QWidget &j) {
            j.setProperty("Filtra_SUFRAMA", Campo_Pedido("ID_Destino_Venda") == 5);
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
            j.setProperty("ID_Representante_Sugerido", representante);
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toLongLong();
            entrega = j.property("ID_Terceiro_Entrega_Selecionado").toLongLong();
            nome = j.property("Nome_Fantasia_Terceiro_Selecionado").toString();
        });
    // With no choice made, the test on the id comes first and spares the query; the label then
    // goes back to its plain black form.
    const bool programacao =
        escolhido > 0
        && Select_Generico_Valor_SVD(QStringLiteral("Select Cliente_de_Programacao  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(escolhido))
                   .trimmed()
               == QLatin1String("S");
    lbCliente->setText(programacao ? QStringLiteral("Cliente de Programação (Nome Fantasia)") : QStringLiteral("Cliente (Nome Fantasia)"));
    pintarRotulo(lbCliente, programacao ? QColor(Qt::red) : QColor(Qt::black));
    const qint64 atual = Campo_Pedido("ID_Terceiro");
    // Once the order has items, the customer may be replaced only by one of the same state: SP by
    // SP goes through, SP by RJ is refused. Without items, or without a customer yet, there is
    // nothing to compare.
    if (escolhido > 0 && atual > 0 && !cdsVD_Pedido_Item.isEmpty()
        && Retornar_Sigla_Estado_Terceiro(escolhido) != Retornar_Sigla_Estado_Terceiro(atual)) {
        vx::information(QStringLiteral("Não pode ser alterado o Estado/UF do Cliente em Pedidos com itens já cadastrados!!!"));
        return;
    }
    if (escolhido <= 0) {
        vx::information(QStringLiteral("É obrigatório a seleção do Cliente!"));
        return;
    }
    // No message is given at this point, only the return.
    if (Verificar_Cliente_Bloqueado_Vendas(int(escolhido)))
        return;
    if (!Verificar_Existencia_FT_Cliente(escolhido)) {
        const auto abrirFicha = [&] {
            vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Ficha_Tecnica_Cliente"), this,
                                                [&](QWidget &j) { j.setProperty("ID_Terceiro", escolhido); });
        };
        if (!vx::confirm(QStringLiteral("Esse cliente não possui Ficha Técnica. Para continuar, será necessário cadastrar uma.\r"
                                        "Deseja cadastrar agora ?")))
            return;
        abrirFicha();
        // The server is asked again each time the form closes, so opening it and leaving without
        // registering a sheet does not get past. The loop ends when the sheet exists or when the
        // user declines, and declining drops the chosen customer.
        while (!Verificar_Existencia_FT_Cliente(escolhido)) {
            if (!vx::confirm(QStringLiteral("Sem a Ficha Técnica é impossível realizar o Pedido de Venda\rDeseja cadastrá-la agora?")))
                return;
            abrirFicha();
        }
    }
    Definir_Campo("ID_Terceiro", escolhido);
    edtTerceiro->setText(nome);
    if (entrega > 0) {
        Definir_Campo("ID_Terceiro_Entrega", entrega);
        edtTerceiro_Entrega->setText(Retornar_Nome_Fantasia_na_Empresa(entrega));
    }
    // Tested after the search's own delivery party was written, so the customer himself is only
    // the last resort. With customer 50 and no delivery from the search, an empty field becomes
    // 50, while a delivery party 70 already in the order is kept.
    if (Campo_Pedido("ID_Terceiro_Entrega") <= 0) {
        Definir_Campo("ID_Terceiro_Entrega", escolhido);
        edtTerceiro_Entrega->setText(nome);
    }
}

void TfrmVD_Pedido_Venda::btnProcurar_Cliente_EntregaClick()
{
    if (!Editando())
        return;
    if (Campo_Pedido("ID_Representante") <= 0) {
        vx::information(QStringLiteral("Antes de selecionar o Terceiro para Entrega é obrigatório selecionar o Representante."));
        if (btn_Procurar_Representante->isEnabled())
            btn_Procurar_Representante->setFocus();
        return;
    }
    qint64 escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [&](QWidget &j) {
            // Searches another kind of third party than the customer picker does, and regardless
            // of the representative, though one must already be chosen.
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{3});
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
            j.setProperty("Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante", true);
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toLongLong();
            nome = j.property("Nome_Fantasia_Terceiro_Selecionado").toString();
        });
    // Unlike the customer picker, a search closed without a choice empties both the field and its
    // text, which is the way to remove a delivery party.
    Definir_Campo("ID_Terceiro_Entrega", escolhido);
    edtTerceiro_Entrega->setText(escolhido > 0 ? nome : QString());
}

void TfrmVD_Pedido_Venda::btn_Procurar_RepresentanteClick()
{
    if (!Editando())
        return;
    qint64 escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &j) {
        escolhido = j.property("Representante_Selecionado").toLongLong();
        nome = j.property("Descricao_Representante_Selecionado").toString();
    });
    // Picking the same representative again writes nothing. Any other result is written, and 0
    // clears the field together with its text.
    if (escolhido == Campo_Pedido("ID_Representante"))
        return;
    Definir_Campo("ID_Representante", escolhido);
    edtRepresentante->setText(nome);
}

void TfrmVD_Pedido_Venda::btn_Procura_Condicao_PagamentoClick()
{
    if (!Editando())
        return;
    qint64 escolhida = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), this, [](QWidget &j) { j.setProperty("Operacao_de_Venda", true); },
        [&](QWidget &j) {
            escolhida = j.property("Condicao_Selecionada").toLongLong();
            descricao = j.property("Descricao_Resu_Cond_Pagto").toString();
        });
    // Closing the search without a choice clears the term. The field stays required unless the
    // type is 8 or 11, so for other types one has to be picked before saving.
    Definir_Campo("ID_Condicao_Pagamento", escolhida);
    edtCondicaoPagamento->setText(descricao);
}

void TfrmVD_Pedido_Venda::btnTipo_PedidoClick()
{
    QString codigo, descricao;
    Abrir_Procura_Generica_SVD(Montar_SQL_Tipos_de_Pedido(), QStringLiteral("Tipo de Pedido"), codigo, descricao);
    // The choice is kept only while editing. Aplicar_Tipo_Pedido runs in either case, because it
    // also decides whether the exchange controls are seen.
    if (!codigo.trimmed().isEmpty() && Editando()) {
        Definir_Campo("ID_Tipo_Pedido_Venda", vx::strToIntDef(codigo.trimmed(), 0));
        edtTipo_Pedido->setText(descricao);
        // A type that is not generally available goes to the board approver set for such types,
        // replacing the one already in the order. The test reads the type just written, so it has
        // to come after it.
        if (Verificar_Tipo_PV_Nao_Disponivel())
            Definir_Campo("ID_Resp_Aprovacao_Diretoria", ID_Resp_Aprov_PV_de_Tipos_Nao_Disponiveis);
    }
    Aplicar_Tipo_Pedido();
}

// What the order's type decides of the header while it is edited.
void TfrmVD_Pedido_Venda::Aplicar_Tipo_Pedido()
{
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    if (Editando()) {
        vx::Field *condicao = cdsVD_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"));
        // Types 8 and 11 carry no payment term. The requirement is lifted along with the value, as
        // an empty required field would stop the save; for any other type both the requirement and
        // the picker come back.
        const bool semCondicao = tipo == 8 || tipo == 11;
        btn_Procura_Condicao_Pagamento->setEnabled(!semCondicao);
        condicao->setRequired(!semCondicao);
        if (semCondicao) {
            condicao->clear();
            edtCondicaoPagamento->clear();
        }
        // Types 4 and 5 are delivered to the customer himself, so the delivery party is copied
        // from him and its picker closed. As the two are then equal, the triangular rules of the
        // confirmation do not apply.
        if (tipo == 4 || tipo == 5) {
            Definir_Campo("ID_Terceiro_Entrega", Campo_Pedido("ID_Terceiro"));
            edtTerceiro_Entrega->setText(edtTerceiro->text());
            btnProcurar_Cliente_Entrega->setEnabled(false);
            cdsVD_PedidoAfterScroll();
        } else {
            // Opened again when the type changes from 4 or 5 to another, unless a released
            // expedition holds it locked.
            btnProcurar_Cliente_Entrega->setEnabled(!Verificar_Expedicao_Liberada());
        }
    }
    const bool troca = tipo == 2 || tipo == 5;
    // Done outside the editing test, so a browsed order shows or hides them by its type too.
    for (QWidget *w : std::initializer_list<QWidget *>{lblID_Troca, btn_Procura_Troca, edtTroca})
        w->setVisible(troca);
    // Takes out what the former type left behind. Going from type 2 to 1 clears the exchange but
    // keeps the transfer's invoicing company; going from 1 to 2 clears that company and leaves the
    // exchange to be picked.
    if (btnconfirmar->isEnabled() && Editando()) {
        if (!troca) {
            Definir_Campo("ID_Troca", 0);
            edtTroca->clear();
        }
        if (tipo != 1 && tipo != 7)
            Definir_Campo("ID_Empresa_Fat_Transferencia", 0);
    }
}

void TfrmVD_Pedido_Venda::btn_Procura_TrocaClick()
{
    // The search is limited to the exchanges of the order's customer, so he must be chosen first.
    const qint64 terceiro = Campo_Pedido("ID_Terceiro");
    if (terceiro <= 0) {
        vx::information(QStringLiteral("Deve Indicar um Cliente!"));
        if (btnProcurar_Cliente->isEnabled())
            btnProcurar_Cliente->setFocus();
        return;
    }
    qint64 escolhida = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Troca_XML"), this,
        [&](QWidget &j) {
            j.setProperty("ID_Terceiro", terceiro);
            j.setProperty("ID_Status_Troca", 1);
        },
        [&](QWidget &j) {
            escolhida = j.property("ID_Troca_Selecionada").toLongLong();
            descricao = j.property("Descricao_Troca_Selecionada").toString();
        });
    // The search can also be opened while browsing; the choice is then ignored. An unchanged
    // choice writes nothing either, and 0 in place of an exchange clears it with its text.
    if (!Editando() || escolhida == Campo_Pedido("ID_Troca"))
        return;
    Definir_Campo("ID_Troca", escolhida);
    edtTroca->setText(escolhida > 0 ? descricao : QString());
}

namespace {

// The picker behind both approver buttons, which differ in the group searched, 3 for management
// and 2 for the board, and in the column and edit written. A search closed without a choice keeps
// the approver already there, unlike the pickers that clear their field.
void escolherAprovador(TfrmVD_Pedido_Venda &janela, int grupo, const char *coluna, QLineEdit *nome)
{
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(&janela, grupo);
    if (escolhido.ID <= 0 || !janela.Editando())
        return;
    janela.cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->setAsInteger(escolhido.ID);
    nome->setText(escolhido.Nome);
}

} // namespace

void TfrmVD_Pedido_Venda::btnSelecionarRespAprovGerenciaClick()
{
    escolherAprovador(*this, 3, "ID_Resp_Aprovacao_Gerencia", edtRespAprovGerencia);
}

void TfrmVD_Pedido_Venda::btnSelecionarRespAprovDiretoriaClick()
{
    escolherAprovador(*this, 2, "ID_Resp_Aprovacao_Diretoria", edtRespAprovDiretoria);
}

// The freight follows the distribution, with the numbers crossed: distribution 1 sets freight 2,
// and 2 sets freight 1. Any other distribution leaves the freight as it was.
void TfrmVD_Pedido_Venda::cdsVD_PedidoID_Tipo_DistribuicaoChange()
{
    const qint64 distribuicao = Campo_Pedido("ID_Tipo_Distribuicao");
    if (distribuicao == 1)
        Definir_Campo("ID_Responsavel_Frete", 2);
    else if (distribuicao == 2)
        Definir_Campo("ID_Responsavel_Frete", 1);
}

void TfrmVD_Pedido_Venda::dblkpID_Destino_VendaChange()
{
    if (!Editando() || Campo_Pedido("ID_Destino_Venda") != 5)
        return;
    // Checked against a chosen customer: before one is chosen, the customer search offers only
    // those with a SUFRAMA number for this destination.
    const qint64 terceiro = Campo_Pedido("ID_Terceiro");
    if (terceiro <= 0)
        return;
    const QString suframa =
        Select_Generico_Valor_SVD(QStringLiteral("Select Nr_Inscricao_SUFRAMA  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(terceiro));
    if (!suframa.trimmed().isEmpty())
        return;
    // Falls back to destination 1. Should this change call the handler again, the first test ends
    // it, since the destination is no longer 5.
    Definir_Campo("ID_Destino_Venda", 1);
    vx::information(QStringLiteral("Cliente selecionado não possui Número de Inscrição no SUFRAMA!"));
}

// ---- Helper routines ----

bool TfrmVD_Pedido_Venda::Verificar_Existencia_FT_Cliente(qint64 ID_Terceiro)
{
    // Asks the server whether the customer has a technical sheet for the current company.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_existencia_ft_cliente"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    QDomDocument xml;
    // An empty or unreadable answer shows a message and counts as having no sheet, so the customer
    // picker goes on to offer the registration rather than accept the customer.
    if (resposta.trimmed().isEmpty() || !Carregar_XML(xml, resposta)) {
        vx::information(QStringLiteral("Objeto Geral_COM não retornou valores, verifique junto ao Administrador !"));
        return false;
    }
    // Only an "S", in either case, means yes. A missing element reads as an empty text and so
    // means no.
    return xml.documentElement().firstChildElement(QStringLiteral("existe_ficha_tecnica")).text().trimmed().toUpper() == QLatin1String("S");
}

// Tells whether the order has at least one expedition in status 2 in the current company. It
// queries the database at each call and keeps nothing, so the answer is current each time the
// controls are set.
bool TfrmVD_Pedido_Venda::Verificar_Expedicao_Liberada()
{
    const qint64 pedido = Campo_Pedido("ID_Pedido_Venda");
    // An order not saved yet has no id and so no expedition; the query is spared.
    if (pedido <= 0)
        return false;
    const QString n = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*)  From PR_Expedicao  Where ID_Empresa = %1    and ID_Pedido_Venda = %2    and ID_Status_Expedicao = 2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(pedido)));
    return vx::strToIntDef(n.trimmed(), 0) > 0;
}

// The state's row is found by country and code together, because the code alone does not say which
// country it belongs to. A third party that is not found gives an empty text.
QString TfrmVD_Pedido_Venda::Retornar_Sigla_Estado_Terceiro(qint64 ID_Terceiro)
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select E.Sigla_Estado  From PG_Terceiro T, PG_Estado E  Where T.ID_Terceiro = %1"
                                                    "    and E.ID_Pais = T.ID_Pais    and E.Codigo_Estado = T.Codigo_Estado")
                                         .arg(vx::sqlNumber(ID_Terceiro)))
        .trimmed();
}

// Looks the name up inside the current company only; a third party registered under another one
// gives an empty text.
QString TfrmVD_Pedido_Venda::Retornar_Nome_Fantasia_na_Empresa(qint64 ID_Terceiro)
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select Nome_Fantasia  From PG_Terceiro  Where ID_Empresa = %1    and ID_Terceiro = %2")
                                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro)))
        .trimmed();
}

// The permission becomes a constant in the condition: with 1 = 1 every type passes, with 1 = 0
// only the available ones do. The columns are renamed to Codigo and Descricao for the generic
// search.
QString TfrmVD_Pedido_Venda::Montar_SQL_Tipos_de_Pedido() const
{
    // The types not available are offered only to those who may issue them.
    return QStringLiteral("Select ID_Tipo_Pedido_Venda as Codigo, Descricao_Tipo_Pedido_Venda as Descricao  From VD_Tipo_Pedido"
                          "  Where (Tipo_Pedido_Venda_Disponivel = 'S' or %1)  Order By Ordem_de_Visualizacao")
        .arg(Permite_Emissao_de_Tipos_de_PV_Nao_Disponiveis ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
}

// ---- Changes of approved orders ----

void TfrmVD_Pedido_Venda::Verificar_Necessidade_de_Nova_Aprovacao()
{
    // The flags are members and outlive the call, so they are cleared before anything else, even
    // before the return for an order that is not being changed. From there on they are only
    // switched on, and several changed fields add up.
    Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia = false;
    Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito = false;
    Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria = false;
    if (cdsVD_Pedido.state() != vx::DataSetState::Edit)
        return;
    // Compares the value with the one the record had when it was loaded, so a field changed and
    // then set back does not count.
    const auto mudou = [this](std::initializer_list<const char *> colunas) {
        for (const char *c : colunas) {
            const vx::Field *f = cdsVD_Pedido.fieldByName(QString::fromLatin1(c));
            if (!(f->value() == f->oldValue()))
                return true;
        }
        return false;
    };
    // A type not generally available is approved by the board alone: wherever an ordinary type
    // would need management or credit again, it needs only the board.
    const bool naoDisponivel = Verificar_Tipo_PV_Nao_Disponivel();
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    const bool comCredito = tipo != 8 && tipo != 11;
    // References to the members, so setting them below sets what Gravar_Alteracao_Pedido_Venda
    // sends.
    bool &gerencia = Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia;
    bool &credito = Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito;
    bool &diretoria = Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria;
    // Type, commission or exchange: the board always, management too for an ordinary type, credit
    // never.
    if (mudou({"ID_Tipo_Pedido_Venda", "Perc_Comissao_Comprador_PV", "ID_Troca"})) {
        gerencia = gerencia || !naoDisponivel;
        diretoria = true;
    }
    // Delivery party, destination or distribution: a single level, the board for a type not
    // available and management for the others.
    if (mudou({"ID_Terceiro_Entrega", "ID_Destino_Venda", "ID_Tipo_Distribuicao"})) {
        if (naoDisponivel)
            diretoria = true;
        else
            gerencia = true;
    }
    // A new customer or invoicing company reopens every level the type has. Type 1, if available,
    // needs management, credit and board; type 8, if available, management and board, as it has no
    // credit level.
    if (mudou({"ID_Empresa_Fat_Transferencia", "ID_Terceiro"})) {
        if (!naoDisponivel) {
            gerencia = true;
            credito = credito || comCredito;
        }
        diretoria = true;
    }
    // A new payment term on an ordinary type concerns management and credit but not the board.
    if (mudou({"ID_Condicao_Pagamento"})) {
        if (naoDisponivel) {
            diretoria = true;
        } else {
            gerencia = true;
            credito = credito || comCredito;
        }
    }
}

// A refused record is not shown here: the apply that follows is refused with the server's text.
void TfrmVD_Pedido_Venda::Gravar_Alteracao_Pedido_Venda()
{
    // Uses the flags set by Verificar_Necessidade_de_Nova_Aprovacao during the confirmation's
    // rules, so those must have run first. The user is asked for the reason at this point, after
    // the rules have passed and before the apply.
    const QString motivo = Pedir_Motivo_Alteracao_PV(this);
    Enviar_Registro_Alteracao_PV(int(Campo_Pedido("ID_Pedido_Venda")), motivo,
                                 {Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia, Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito,
                                  Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria});
}

// Asks the server to update the order's expedition. Only the ids are sent, so the order has to be
// saved already, and the dataset must still be on it. The reply is not read.
void TfrmVD_Pedido_Venda::Atualizar_Expedicao()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_expedicao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    Enviar_Comando_SPR(Texto_Comando_XML(comando));
}

// Has the server redo the transfer rates of a changed order. As with the expedition, only the id
// goes, so it must follow the apply.
void TfrmVD_Pedido_Venda::Alterar_Aliquotas_Transferencia()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_aliquotas_transferencia"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
}
