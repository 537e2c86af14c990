/*
 * Lists the lot reservations of the current company, adds and changes them, and ends them by
 * deactivation, with the record kept. FormShow turns the opener's optional lot, warehouse and
 * third-party keys into the list's select, and the same keys prefill a new record. Choosing a lot
 * stores its free balance in FQtde_Lote_Atual, which btnconfirmarClick compares with the typed
 * quantity before the base window saves. Deactivation goes round the dataset: an XML command is
 * sent to the server and the list is loaded again. Reservas_Modificadas remembers a successful
 * save or deactivation until done() passes it to the opener.
 */
#include "client/stock/UfrmCE_Lote_Reserva.h"

#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Lote_Reserva {

// Warehouse codes in which a new reservation may be made. btnconfirmarClick tests them on insert
// only, so changing an existing reservation does not depend on this list; a new one in warehouse 2
// is refused.
const int kAlmoxarifados_Reservaveis[] = {1, 3, 4, 8, 9, 10};

// A display box that is not bound to a field: the record holds codes, and Atualizar_Exibicao
// writes the matching names here.
QLineEdit *somenteLeitura(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    return edit;
}

QToolButton *botaoProcura(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *botao = linha.add<QToolButton>(nome, nullptr, dica);
    botao->setText(QStringLiteral("..."));
    vx::setHint(botao, dica);
    return botao;
}

} // namespace Lote_Reserva

TfrmCE_Lote_Reserva::TfrmCE_Lote_Reserva(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Lote_Reserva"));
    setWindowTitle(QStringLiteral("Consulta de Reservas de Lotes"));
    Atalhos_Somente_Habilitados = true;

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnDesativar_Reserva = bar.button(QStringLiteral("btnDesativar_Reserva"), QStringLiteral("desativar_reserva"),
                                      QStringLiteral("Desativar Reserva"), [this] { btnDesativar_ReservaClick(); });

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    auto form = Formulario(cdsCE_Lote_Reserva);
    form.field({"ID_Lote_Reserva", "Reserva", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"Serie_Lote", "Série do Lote", FieldType::FixedString, 1, vx::Required});
    form.field({"ID_Lote", "Lote", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Almoxarifado", "Almoxarifado", FieldType::Integer, 0, vx::Required});
    // Not marked Required here, because that depends on the user's permission; FormShow decides
    // it.
    form.field({"ID_Representante", "Representante", FieldType::Integer});
    vx::Field *reserva = form.field({"Data_e_Hora_Reserva", "Data da Reserva", FieldType::DateTime});
    form.field({"ID_Resp_Inclusao", "Responsável Inclusão", FieldType::Integer, 0, vx::Required});
    vx::Field *ativa = form.field({"Reserva_Ativa", "Reserva Ativa", FieldType::FixedString, 1});
    vx::Field *desativacao = form.field({"Data_e_Hora_Desativacao", "Data da Desativação", FieldType::DateTime});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer});
    vx::Field *quantidade = form.field({"Qtde_Reservada", "Quantidade", FieldType::BCD, 3});
    // Three decimals, the same scale to which the checks on confirming round before they compare
    // quantities.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *observacoes = form.field({"Observacoes_Gerais", "Observações Gerais", FieldType::String, 200});
    form.field({"ID_Resp_Desativacao_Reserva", "Responsável Desativação", FieldType::Integer});

    // ---- Form page ----
    auto linha1 = form.row();
    linha1.edit(reserva, QStringLiteral("dbedtData_e_Hora_Reserva"))->setReadOnly(true);
    edtRepresentante = Lote_Reserva::somenteLeitura(linha1.layout(), QStringLiteral("Representante"), QStringLiteral("edtRepresentante"));
    btn_Procurar_Representante =
        Lote_Reserva::botaoProcura(linha1.layout(), QStringLiteral("btn_Procurar_Representante"), QStringLiteral("Procurar Representante"));
    vx::onClick(btn_Procurar_Representante, [this] { btn_Procurar_RepresentanteClick(); });

    auto linha2 = form.row();
    edtLote = Lote_Reserva::somenteLeitura(linha2.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtDescr_Lote = Lote_Reserva::somenteLeitura(linha2.layout(), QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescr_Lote"));
    btnProcura_Lote = Lote_Reserva::botaoProcura(linha2.layout(), QStringLiteral("btnProcura_Lote"), QStringLiteral("Procurar Lote"));
    // The lot can be chosen only while a record is being added or changed: btnIncluirClick and
    // btnAlterarClick enable the button, a successful save or a cancel disables it.
    btnProcura_Lote->setEnabled(false);
    vx::onClick(btnProcura_Lote, [this] { btnProcura_LoteClick(); });

    auto linha3 = form.row();
    edtAlmoxarifado = Lote_Reserva::somenteLeitura(linha3.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado"));
    edtTerceiro = Lote_Reserva::somenteLeitura(linha3.layout(), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));

    auto linha4 = form.row();
    edtQuantidade = linha4.calc(quantidade, QStringLiteral("edtQuantidade"));
    edtQuantidade->setDisplayFormat(QStringLiteral("####0.000"));
    edtQuantidade->setDotAsComma(true);
    lblCodigo_Unidade = linha4.layout().label(QStringLiteral("lblCodigo_Unidade"), QString());
    dbcmbReserva_Ativa = linha4.yesNo(ativa, QStringLiteral("dbcmbReserva_Ativa"));
    // Shown but not editable: a new record gets "S" in cdsCE_Lote_ReservaAfterInsert, and the
    // change to inactive goes through btnDesativar_ReservaClick with its permission checks.
    dbcmbReserva_Ativa->setEnabled(false);

    auto linha5 = form.row();
    edtResponsavel_Desativacao =
        Lote_Reserva::somenteLeitura(linha5.layout(), QStringLiteral("Desativada por"), QStringLiteral("edtResponsavel_Desativacao"));
    linha5.edit(desativacao, QStringLiteral("dbedtData_e_Hora_Desativacao"))->setReadOnly(true);
    edtID_Resp_Inclusao = Lote_Reserva::somenteLeitura(linha5.layout(), QStringLiteral("Incluída por"), QStringLiteral("edtID_Resp_Inclusao"));

    form.edit(observacoes, QStringLiteral("dbedtObservacoes_Gerais"));
    form.stretch();

    Permite_Inclusao_de_Reserva_sem_Representante = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Reservar_sem_Representante, false);
    cdsCE_Lote_Reserva.afterInsert = [this](vx::ClientDataSet &) { cdsCE_Lote_ReservaAfterInsert(); };
    // Each refresh of the display costs a query, so scrolls outside Browse are ignored; the insert
    // and change paths call Atualizar_Exibicao themselves.
    cdsCE_Lote_Reserva.afterScroll = [this](vx::ClientDataSet &) {
        if (cdsCE_Lote_Reserva.state() == vx::DataSetState::Browse)
            Atualizar_Exibicao();
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };

    // Opens the dataset with a provisional select; FormShow replaces it once the opener's keys are
    // known.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Reserva"),
                   QStringLiteral("Select *  From CE_Lote_Reserva  Where ID_Empresa = 0"));
}

// ---- Showing ----

void TfrmCE_Lote_Reserva::Ler_Propriedades()
{
    vx::takeProperty(this, "ID_Lote_Reserva", ID_Lote_Reserva);
    vx::takeProperty(this, "Serie_Lote", Serie_Lote);
    vx::takeProperty(this, "ID_Lote", ID_Lote);
    vx::takeProperty(this, "ID_Almoxarifado", ID_Almoxarifado);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
}

void TfrmCE_Lote_Reserva::FormShow()
{
    // Taken before anything else, because the select built below depends on these keys.
    Ler_Propriedades();
    TfrmPadraoCadastro::FormShow();
    Sentenca_SQL_Padrao = Montar_Sentenca_SQL_Reservas();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Atualizar_Reservas();
    // Goes to the reservation named by the opener. This has to follow the reload, since
    // Atualizar_Reservas sets a row position of its own.
    cdsCE_Lote_Reserva.locate(QStringLiteral("ID_Lote_Reserva"), vx::Value(qint64(ID_Lote_Reserva)));
    // Users without the permission to reserve without a representative must fill the field before
    // the record can be saved.
    Campo("ID_Representante")->setRequired(!Permite_Inclusao_de_Reserva_sem_Representante);
    Atualizar_Exibicao();
}

// Builds the list's select from the keys that were given; a missing one simply adds no condition.
// Series and number count only together, as neither identifies a lot alone. Company 1, lot A 1234
// and warehouse 3 give "Where ID_Empresa = 1 and Serie_Lote = 'A' and ID_Lote = 1234 and
// ID_Almoxarifado = 3". The order puts "N" before "S" and then sorts by date, so the newest active
// reservation comes last; btnconfirmarClick relies on that.
QString TfrmCE_Lote_Reserva::Montar_Sentenca_SQL_Reservas() const
{
    QString sql = QStringLiteral("Select *  From CE_Lote_Reserva  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!Serie_Lote.trimmed().isEmpty() && ID_Lote > 0)
        sql += QStringLiteral("    and Serie_Lote = ") + vx::sqlText(Serie_Lote.trimmed()) + QStringLiteral("    and ID_Lote = ")
               + vx::sqlNumber(ID_Lote);
    if (ID_Almoxarifado > 0)
        sql += QStringLiteral("    and ID_Almoxarifado = ") + vx::sqlNumber(ID_Almoxarifado);
    if (ID_Terceiro > 0)
        sql += QStringLiteral("    and ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    return sql + QStringLiteral("  Order By Reserva_Ativa, Data_e_Hora_Reserva");
}

// Reloads the list and returns to the same row number, not to the same reservation. The number is
// limited to the new count: row 8 of a list that shrank to 5 rows becomes row 5. An empty result
// is left without positioning.
void TfrmCE_Lote_Reserva::Atualizar_Reservas()
{
    const int posicao = cdsCE_Lote_Reserva.active() ? cdsCE_Lote_Reserva.recNo() : 0;
    Reabrir_Tabela(cdsCE_Lote_Reserva, Sentenca_SQL_Atual);
    if (posicao > 0 && !cdsCE_Lote_Reserva.isEmpty())
        cdsCE_Lote_Reserva.setRecNo(std::min(posicao, cdsCE_Lote_Reserva.recordCount()));
}

// ---- Display ----

vx::Field *TfrmCE_Lote_Reserva::Campo(const char *nome) const { return cdsCE_Lote_Reserva.fieldByName(QString::fromLatin1(nome)); }

void TfrmCE_Lote_Reserva::Atualizar_Exibicao()
{
    // The order must match the eight subselects below, since values are assigned by position. The
    // nullptr in the sixth place stands for the unit, which goes to a label and not to an edit.
    QLineEdit *campos[] = {edtLote, edtDescr_Lote, edtTerceiro, edtRepresentante, edtAlmoxarifado, nullptr, edtID_Resp_Inclusao,
                           edtResponsavel_Desativacao};
    Vetor_Dinamico_Padrao linha;
    vx::ClientDataSet &ds = cdsCE_Lote_Reserva;
    // A record being inserted counts as a row even if the list was empty, so its names appear
    // while it is filled in.
    if (ds.active() && (ds.isEditing() || !ds.isEmpty())) {
        const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
        const QString lote = QStringLiteral("L.ID_Empresa = %1 and L.Serie_Lote = %2 and L.ID_Lote = %3")
                                 .arg(empresa, vx::sqlText(Campo("Serie_Lote")->asString().trimmed()),
                                      vx::sqlNumber(Campo("ID_Lote")->asInteger()));
        const auto id = [this](const char *campo) { return vx::sqlNumber(Campo(campo)->asInteger()); };
        // One query fetches all the names. Each is a subselect of its own, so a code without a
        // match leaves just its own box empty; with joins it could lose the whole row. The
        // multi-argument arg() replaces all markers in one pass, so a percent sign inside a value
        // is not taken for a marker.
        linha = Select_Generico_Linha_SVD(
            QStringLiteral("Select (Select %1 From CE_Lote L Where %2),"
                           " (Select L.Descricao_Lote From CE_Lote L Where %2),"
                           " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = %3),"
                           " (Select R.Nome_Razao_Representante From PG_Representante R Where R.ID_Representante = %4),"
                           " (Select A.Nome_Almoxarifado From PG_Almoxarifado A Where A.ID_Almoxarifado = %5),"
                           " (Select P.Codigo_Unidade From CE_Lote L, CE_Produto P Where %2 and P.ID_Produto = L.ID_Produto),"
                           " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %6),"
                           " (Select D.Descricao_Entidade From CA_Entidade D Where D.ID_Entidade = %7)")
                .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("L.Serie_Lote"), QStringLiteral("L.ID_Lote")), lote,
                     id("ID_Terceiro"), id("ID_Representante"), id("ID_Almoxarifado"), id("ID_Resp_Inclusao"),
                     id("ID_Resp_Desativacao_Reserva")));
    }
    // A missing or short answer clears all the boxes, so no name of the previous reservation
    // remains.
    const bool comLinha = linha.size() >= int(std::size(campos));
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const QString valor = comLinha ? linha.at(int(i)).trimmed() : QString();
        if (campos[i])
            campos[i]->setText(valor);
        else
            lblCodigo_Unidade->setText(valor);
    }
    // With nothing shown, the balance is dropped too, so it cannot be compared with a quantity for
    // another lot.
    if (!comLinha)
        FQtde_Lote_Atual = vx::Decimal();
    // Searching is offered to users who have representatives linked to them or who may act for all
    // of them.
    btn_Procurar_Representante->setEnabled(!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
                                           || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false));
    btnDesativar_Reserva->setEnabled(!Editando());
}

// ---- New reservation ----

void TfrmCE_Lote_Reserva::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base may end without starting an insert; the lot search then stays disabled.
    if (!cdsCE_Lote_Reserva.isEditing())
        return;
    btnProcura_Lote->setEnabled(true);
    Atualizar_Exibicao();
    // The cursor starts at the first choice the user is allowed to make.
    if (btn_Procurar_Representante->isEnabled())
        btn_Procurar_Representante->setFocus();
    else
        btnProcura_Lote->setFocus();
}

// Runs inside the dataset's insert, before btnIncluirClick continues. The lot keys are written
// before the balance is asked for, because Retornar_Saldo_Disponivel_Lote reads them from the
// record and not from the window's members.
void TfrmCE_Lote_Reserva::cdsCE_Lote_ReservaAfterInsert()
{
    Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_e_Hora_Reserva")->setAsDateTime(Agora_em_Segundos());
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Reserva_Ativa")->setAsString(QStringLiteral("S"));
    // The lot key of the opener; a part it did not give stays empty for the lot choice.
    if (!Serie_Lote.trimmed().isEmpty())
        Campo("Serie_Lote")->setAsString(Serie_Lote.trimmed());
    if (ID_Lote > 0)
        Campo("ID_Lote")->setAsInteger(ID_Lote);
    if (ID_Almoxarifado > 0)
        Campo("ID_Almoxarifado")->setAsInteger(ID_Almoxarifado);
    if (ID_Terceiro > 0)
        Campo("ID_Terceiro")->setAsInteger(ID_Terceiro);
    // A user who is a representative gets that representative filled in.
    if (frmMain->ID_Representante_Atual > 0)
        Campo("ID_Representante")->setAsInteger(frmMain->ID_Representante_Atual);
    // The balance can be asked for only when all four key parts are known. Otherwise it stays at
    // zero until a lot is chosen, and a positive quantity is refused on confirming.
    FQtde_Lote_Atual = vx::Decimal();
    if (!Serie_Lote.trimmed().isEmpty() && ID_Lote > 0 && ID_Almoxarifado > 0 && ID_Terceiro > 0)
        FQtde_Lote_Atual = Retornar_Saldo_Disponivel_Lote();
    lblCodigo_Unidade->clear();
    Atualizar_Exibicao();
}

// ---- Lot and representative ----

void TfrmCE_Lote_Reserva::btnProcura_LoteClick()
{
    if (!cdsCE_Lote_Reserva.isEditing())
        return;
    const std::optional<Lote_Escolhido_Saldos> lote = Escolher_Lote_no_Saldo(this, 2);
    // Leaving the search without a lot, or a true answer from the inspection check, leaves the
    // record as it was: no field has been written yet.
    if (!lote || Verificar_Lote_Aguardando_Inspecao(lote->Serie_Lote, int(lote->ID_Lote)))
        return;
    Campo("ID_Terceiro")->setAsInteger(lote->ID_Terceiro);
    Campo("ID_Almoxarifado")->setAsInteger(lote->ID_Almoxarifado);
    Campo("Serie_Lote")->setAsString(lote->Serie_Lote);
    Campo("ID_Lote")->setAsInteger(lote->ID_Lote);
    // The part of the balance not yet reserved is both the proposed quantity and the upper limit
    // checked on insert: a balance of 12.500 with 4.000 reserved gives 8.500.
    FQtde_Lote_Atual = lote->Saldo_Lote - lote->Qtde_Reservada;
    Campo("Qtde_Reservada")->setAsDecimal(FQtde_Lote_Atual);
    Atualizar_Exibicao();
}

void TfrmCE_Lote_Reserva::btn_Procurar_RepresentanteClick()
{
    if (!cdsCE_Lote_Reserva.isEditing())
        return;
    // Stays empty unless the registry calls the function below with the search window, which keeps
    // "no window" apart from "closed without a choice", which gives 0.
    std::optional<int> escolhido;
    QString descricao;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &procura) {
        escolhido = procura.property("Representante_Selecionado").toInt();
        descricao = procura.property("Descricao_Representante_Selecionado").toString();
    });
    // Choosing the representative already in the record writes nothing.
    if (!escolhido || *escolhido == int(Campo("ID_Representante")->asInteger()))
        return;
    // Closing the search without a choice gives 0, which clears the representative.
    if (*escolhido > 0)
        Campo("ID_Representante")->setAsInteger(*escolhido);
    else
        Campo("ID_Representante")->clear();
    // The name came with the choice, so the box is filled without another query.
    edtRepresentante->setText(descricao);
}

// ---- Confirm ----

vx::Decimal TfrmCE_Lote_Reserva::Quantidade_Digitada() const
{
    // An empty quantity counts as zero, so the comparisons need no null case; for a new active
    // reservation Validar_Quantidade_Reserva then refuses it.
    return Campo("Qtde_Reservada")->isNull() ? vx::Decimal() : Campo("Qtde_Reservada")->asDecimal();
}

// Runs the checks in order and returns at the first refusal, with the record still in editing so
// that the user can correct it. Some apply to inserts only, one to changes only; the base window
// saves after all of them have passed.
void TfrmCE_Lote_Reserva::btnconfirmarClick()
{
    // Has to succeed first, because the checks below read the record's fields and not the
    // controls.
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsCE_Lote_Reserva;
    const QString serie = Campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = Campo("ID_Lote")->asInteger();
    // A reservation with a representative must be for a lot that passes the company check; without
    // a representative the check is skipped, which leaves third-party material to be reserved that
    // way.
    if (Campo("ID_Representante")->asInteger() > 0
        && !Verificar_Lote_Pertence_Empresa(int(Campo("ID_Empresa")->asInteger()), serie, int(lote))) {
        vx::information(QStringLiteral("Somente é permitida a reserva de Materiais de Terceiros sem a seleção do Representante!!!"));
        return;
    }
    // Kept now because saving ends the Insert state, while the steps after the save still need to
    // know.
    const bool inclusao = ds.state() == vx::DataSetState::Insert;
    if (inclusao) {
        const int almoxarifado = int(Campo("ID_Almoxarifado")->asInteger());
        if (std::find(std::begin(Lote_Reserva::kAlmoxarifados_Reservaveis), std::end(Lote_Reserva::kAlmoxarifados_Reservaveis),
                      almoxarifado)
            == std::end(Lote_Reserva::kAlmoxarifados_Reservaveis)) {
            vx::information(QStringLiteral("Lotes em Almoxarifado que não permite Reserva!"));
            return;
        }
        // Compares with the balance taken when the lot was chosen; Validar_Quantidade_Reserva asks
        // for it again further down. With 8.500 free, 9 stops here, while 8 passes here but is
        // refused there if only 6 are left by then.
        if (Quantidade_Digitada() > FQtde_Lote_Atual) {
            vx::information(QStringLiteral("Quantidade fornecida é superior ao saldo do lote!"));
            return;
        }
        // Counts the lot if its product's type belongs to group 6 of the same company; a count
        // above zero refuses the reservation.
        const QString subProdutos = Select_Generico_Valor_SVD(
            QStringLiteral("Select Count(*)  From CE_Lote A, CE_Produto B  Where A.ID_Empresa = %1    and A.Serie_Lote = %2"
                           "    and A.ID_Lote = %3    and B.ID_Produto = A.ID_Produto    and B.ID_Tipo_Produto In"
                           " (Select C.ID_Tipo_Produto  From CE_Tipo_Produto C  Where C.ID_Grupo_Produto = 6"
                           "    and C.ID_Empresa = A.ID_Empresa)")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote)));
        if (subProdutos.trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("O Sistema não permite que sejam efetuadas reservas em Lotes de Sub-Produto!"));
            return;
        }
    }
    if (!Validar_Quantidade_Reserva()) {
        vx::information(QStringLiteral("A Quantidade fornecida é inválida."));
        edtQuantidade->setFocus();
        return;
    }
    // On a change the quantity must equal the one btnAlterarClick stored, compared at three
    // decimals: 5.000 to 5.0004 counts as unchanged, 5.001 does not. Other fields, such as the
    // remarks, may differ.
    if (ds.state() == vx::DataSetState::Edit && Quantidade_Digitada().round(3) != Quantidade_Reserva_Anterior.round(3)) {
        vx::information(QStringLiteral("Não é possível alterar uma quantidade já reservada, desative a reserva e insira uma nova"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // The base reports through Atualizacao_OK whether the save succeeded; after a failure the lot
    // search stays enabled and nothing is marked as modified.
    if (!Atualizacao_OK)
        return;
    Reservas_Modificadas = true;
    btnProcura_Lote->setFocus();
    btnProcura_Lote->setEnabled(false);
    // The reload shows the record as stored, with the number it received. As the list ends with
    // the newest active reservation, last() goes to the one just added.
    if (inclusao) {
        Atualizar_Reservas();
        ds.last();
    }
    Atualizar_Exibicao();
}

// Decides whether the quantity may stand. An inactive reservation always passes, and so does one
// that was already active with the same quantity, so changing the remarks of a 5.000 reservation
// works even with no free balance left. Everything else, including each new active record, must be
// above zero and within the balance asked for now.
bool TfrmCE_Lote_Reserva::Validar_Quantidade_Reserva()
{
    vx::Field *ativa = Campo("Reserva_Ativa");
    vx::Field *quantidade = Campo("Qtde_Reservada");
    if (ativa->asString().trimmed() != QLatin1String("S"))
        return true;
    const vx::Value qtdeAnterior = quantidade->oldValue();
    // The old value is parsed from text. If that fails, the comparison with a real quantity is
    // false, and the balance check decides.
    const bool qtdeIgual = !qtdeAnterior.isNull() && !quantidade->isNull()
                           && vx::Decimal::tryParse(qtdeAnterior.toString()) == std::optional(quantidade->asDecimal());
    if (!ativa->oldValue().isNull() && ativa->oldValue().toString().trimmed() == QLatin1String("S") && qtdeIgual)
        return true;
    const vx::Decimal disponivel = Retornar_Saldo_Disponivel_Lote().round(3);
    const vx::Decimal digitada = Quantidade_Digitada().round(3);
    // With 8.500 available, 8.500 passes and 8.501 fails; 8.5004 was rounded to 8.500 above and
    // passes. Zero and negative quantities fail whatever the balance.
    return !(disponivel < digitada || digitada <= vx::Decimal());
}

// Passes the current record's keys to the free function of the same name. The leading "::" is
// required: inside the class the plain name finds this member, which takes no arguments.
vx::Decimal TfrmCE_Lote_Reserva::Retornar_Saldo_Disponivel_Lote() const
{
    return ::Retornar_Saldo_Disponivel_Lote(frmMain->Empresa_Atual, frmMain->Entidade_Atual, Campo("Serie_Lote")->asString().trimmed(),
                                            Campo("ID_Lote")->asInteger(), int(Campo("ID_Almoxarifado")->asInteger()),
                                            Campo("ID_Terceiro")->asInteger());
}

// ---- Alter, delete, deactivate, cancel ----

bool TfrmCE_Lote_Reserva::Verificar_Permissao_Reserva(int Reserva) const
{
    // Three kinds of user are told apart. A representative reaches just their own reservations, a
    // user with linked representatives those of the linked ones, and anybody else needs the
    // behaviour for all representatives, which adds no restriction. Links "3,7" add "and
    // ID_Representante In (3,7)", so a reservation of representative 5 counts 0 and is refused.
    // One without a representative fails both restrictions, as null matches no number.
    QString restricao;
    if (frmMain->ID_Representante_Atual > 0) {
        restricao = QStringLiteral("    and ID_Representante = ") + vx::sqlNumber(frmMain->ID_Representante_Atual);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        // An unusable list refuses permission; an empty one would otherwise produce "In ()", which
        // is not valid SQL.
        if (!lista || lista->isEmpty())
            return false;
        restricao = QStringLiteral("    and ID_Representante In (") + *lista + QLatin1Char(')');
    } else if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        return false;
    }
    return Select_Generico_Valor_SCE(QStringLiteral("Select Count(*)  From CE_Lote_Reserva  Where ID_Lote_Reserva = ")
                                     + vx::sqlNumber(Reserva) + restricao)
               .trimmed()
               .toLongLong()
           > 0;
}

void TfrmCE_Lote_Reserva::btnAlterarClick()
{
    vx::ClientDataSet &ds = cdsCE_Lote_Reserva;
    if (!ds.active() || ds.isEmpty())
        return;
    // Stored before editing starts, while the field still holds the saved quantity;
    // btnconfirmarClick compares with it.
    Quantidade_Reserva_Anterior = Quantidade_Digitada();
    if (!Verificar_Permissao_Reserva(int(Campo("ID_Lote_Reserva")->asInteger()))) {
        vx::information(QStringLiteral("Você não tem permissão para alterar reservas de outros representantes"));
        return;
    }
    if (Campo("Reserva_Ativa")->asString().trimmed() != QLatin1String("S")) {
        vx::information(QStringLiteral("Não é permitida a alteração de Reservas Desativadas"));
        return;
    }
    // The base is called only after the permission and active checks, so a refusal leaves the list
    // in browsing.
    TfrmPadraoCadastro::btnAlterarClick();
    btnProcura_Lote->setEnabled(true);
    Atualizar_Exibicao();
}

// Replaces the base delete without calling it, so the dataset is not touched.
void TfrmCE_Lote_Reserva::btnExcluirClick()
{
    vx::information(QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!"));
}

void TfrmCE_Lote_Reserva::btnDesativar_ReservaClick()
{
    vx::ClientDataSet &ds = cdsCE_Lote_Reserva;
    // Pending edits would be lost in the reload at the end, so nothing happens while a record is
    // being edited.
    if (!ds.active() || ds.isEmpty() || ds.isEditing())
        return;
    const int reserva = int(Campo("ID_Lote_Reserva")->asInteger());
    if (!Verificar_Permissao_Reserva(reserva)) {
        vx::information(QStringLiteral("Você não tem permissão para desativar esta reserva!"));
        return;
    }
    // The check above lets a user with the behaviour for all representatives reach reservations
    // that have none. Without the further permission to reserve that way, such a user may not
    // deactivate them either.
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)
        && !frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Reservar_sem_Representante, false)
        && Campo("ID_Representante")->asInteger() < 1) {
        vx::information(QStringLiteral("Usuário sem permissão para Desativar esta Reserva!"));
        return;
    }
    if (Campo("Reserva_Ativa")->asString().trimmed() == QLatin1String("N")) {
        vx::information(QStringLiteral("A Reserva deste Lote já se encontra Desativada!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja Realmente Desativar esta Reserva?")))
        return;
    // The server makes the change from the reservation's number and the user's; the local record
    // is not edited, so there is nothing to save or undo here.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("desativar_reserva_lote_representante"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_reserva"), QString::number(reserva));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_desativacao_reserva"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // The list shows the reservation as the server left it, refused or not.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Atualizar_Reservas();
    Atualizar_Exibicao();
    if (resposta.Aceito()) {
        Atualizacao_OK = true;
        Reservas_Modificadas = true;
    }
}

// After the base has dropped the edit, the list is read again, so the boxes show a stored
// reservation and not the abandoned values.
void TfrmCE_Lote_Reserva::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    btnProcura_Lote->setEnabled(false);
    Atualizar_Reservas();
    Atualizar_Exibicao();
}

void TfrmCE_Lote_Reserva::done(int result)
{
    // Atualizacao_OK reflects the latest save, while the opener needs to know about the whole
    // visit. If one reservation was saved and a later attempt failed, the result is still true. It
    // is set before the base closes the window, so that it is in place when the opener reads it.
    Atualizacao_OK = Reservas_Modificadas;
    setProperty("Atualizacao_OK", Atualizacao_OK);
    TfrmPadraoCadastro::done(result);
}

void registerWindows_UfrmCE_Lote_Reserva()
{
    // The name by which other windows open this one through the registry, with the keys read in
    // Ler_Propriedades as its inputs.
    vx::registerWindow<TfrmCE_Lote_Reserva>(QStringLiteral("TfrmCE_Lote_Reserva"));
}
