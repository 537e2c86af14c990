/*
 * Edits the one parameter row of the current company on top of the shared register form. The
 * constructor builds a line for each entry of Responsaveis, so that array drives the controls, the
 * required check and the name lookup alike. Navegar and Ds_padraoDataChange both correct the
 * insert and delete buttons after the base has set them, which holds the table to one row. A save
 * passes through btnconfirmarClick, which refuses a row with a missing responsible.
 */
#include "client/sales/UfrmVD_Parametro.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>

namespace {
}

TfrmVD_Parametro::TfrmVD_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro de Parâmetros para o Módulo de Vendas"));
    auto form = Formulario(cdsVD_Parametro);
    form.edit({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    auto responsaveis = form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis"));
    for (TResponsavel &r : Responsaveis) {
        auto linha = responsaveis.row();
        const QString coluna = QString::fromLatin1(r.Coluna);
        linha.edit({coluna, QString::fromUtf8(r.Rotulo), vx::FieldType::Integer})->setReadOnly(true);
        r.Nome = linha.layout().add<QLineEdit>(QStringLiteral("edtNome_") + coluna, nullptr, QString::fromUtf8(r.Rotulo));
        r.Nome->setReadOnly(true);
        r.Nome->setMinimumWidth(260);
        r.Botao = linha.layout().add<QToolButton>(QStringLiteral("btnProcura_") + coluna, nullptr, QString::fromUtf8(r.Rotulo));
        r.Botao->setText(QStringLiteral("..."));
        r.Botao->setEnabled(false);
        // The lambda keeps a reference to the array element; this holds because Responsaveis is a
        // fixed-size member of the form, so its elements do not move.
        vx::onClick(r.Botao, [this, &r] { Procurar_Responsavel(r); });
    }
    auto valores = form.group(QStringLiteral("gbValores"), QStringLiteral("Limites"));
    valores.calc({"Valor_Minimo_Duplicata_PV", "Valor Mínimo Duplicata", vx::FieldType::BCD, 18});
    valores.edit({"Dias_Sem_Prod_Aprov_Diretoria", "Dias sem Produção para Aprovação da Diretoria", vx::FieldType::Integer});
    dbcalcPerc_Tolerancia_Liquidacao_PV = valores.calc({"Perc_Tolerancia_Liquidacao_PV", "% Tolerância para Liquidação", vx::FieldType::BCD, 6});
    valores.edit({"Qtde_Horas_Desat_Reserva_Repr", "Qtde de Horas para Desativ. Reserva Representante", vx::FieldType::Integer});
    form.edit({"EMail_Resp_Liquid_Cancel_PV", "E-mail Resp. Liquid. Cancel. PV", vx::FieldType::String, 200});
    form.stretch();

    cdsVD_Parametro.fieldByName(QStringLiteral("Valor_Minimo_Duplicata_PV"))->setPrecision(18, 2);
    cdsVD_Parametro.fieldByName(QStringLiteral("Perc_Tolerancia_Liquidacao_PV"))->setPrecision(6, 2);
    cdsVD_Parametro.fieldByName(QStringLiteral("Valor_Minimo_Duplicata_PV"))->setDisplayFormat(QStringLiteral("#,###0.00"));
    cdsVD_Parametro.fieldByName(QStringLiteral("Perc_Tolerancia_Liquidacao_PV"))->setDisplayFormat(QStringLiteral("0.##"));
    for (const char *campo : {"Dias_Sem_Prod_Aprov_Diretoria", "Qtde_Horas_Desat_Reserva_Repr"})
        cdsVD_Parametro.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("0"));

    // Only the holders of the behaviour change the tolerance; the server checks it again.
    dbcalcPerc_Tolerancia_Liquidacao_PV->setEnabled(frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Tolerancia_Liquidacao_PV, false));
    for (QToolButton *b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnFiltrar})
        b->setVisible(false);
    // Ctrl+I only while Incluir is offered; Ctrl+D never finds Excluir enabled.
    Atalhos_Somente_Habilitados = true;
    cdsVD_Parametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // The handlers are attached before Abrir_Cadastro, so the first load already goes through
    // them.
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Parametro"),
                   QStringLiteral("Select * From VD_Parametro Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmVD_Parametro::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    Tabela_Padrao().first();
    // Called by hand, with no field, to bring buttons and names in line with the row just made
    // current.
    Ds_padraoDataChange(nullptr);
}

// Yesno is true while browsing, so the search buttons work during editing and rest otherwise. The
// base runs first because the lines below override the states it gives to Incluir and Excluir.
void TfrmVD_Parametro::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    for (TResponsavel &r : Responsaveis)
        r.Botao->setEnabled(!Yesno);
    if (Yesno) {
        btnIncluir->setEnabled(!Tabela_Padrao().active() || Tabela_Padrao().isEmpty());
        btnExcluir->setEnabled(false);
    }
}

void TfrmVD_Parametro::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    // Repeats the one-row limit here, because a data change can alter whether the table is empty
    // without a call to Navegar.
    if (!Editando()) {
        btnIncluir->setEnabled(Tabela_Padrao().isEmpty());
        btnExcluir->setEnabled(false);
    }
    Exibir_Nomes_Responsaveis();
}

void TfrmVD_Parametro::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Responsaveis[0].Botao->setFocus();
}

void TfrmVD_Parametro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // Focus moves only if the base really entered editing; the search buttons are disabled
    // otherwise.
    if (Editando())
        Responsaveis[0].Botao->setFocus();
}

void TfrmVD_Parametro::btnconfirmarClick()
{
    // Stores the control still in use before the checks read the fields; if that fails, the save
    // stops here.
    if (!Gravar_Controle_Atual())
        return;
    // Stops at the first gap, so one message appears however many responsibles are missing. Blank
    // text counts as missing, like a null.
    for (const TResponsavel &r : Responsaveis) {
        const vx::Field *campo = cdsVD_Parametro.fieldByName(QString::fromLatin1(r.Coluna));
        if (campo->isNull() || campo->asString().trimmed().isEmpty()) {
            vx::information(QStringLiteral("Todos os Responsáveis devem ser Informados!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmVD_Parametro::btnExcluirClick()
{
    // The company's parameters are never deleted.
}

void TfrmVD_Parametro::Procurar_Responsavel(TResponsavel &Responsavel)
{
    if (!Editando())
        return;
    // The leading :: selects the free function; without it the name would resolve to this member.
    const int escolhido = ::Procurar_Responsavel(this, Responsavel.Grupo_Entidade).ID;
    // An id of 0 or less means nobody was chosen and leaves the stored user as it was.
    if (escolhido <= 0)
        return;
    cdsVD_Parametro.fieldByName(QString::fromLatin1(Responsavel.Coluna))->setAsInteger(escolhido);
    Exibir_Nomes_Responsaveis();
}

void TfrmVD_Parametro::Exibir_Nomes_Responsaveis()
{
    // Writes a name to each box on each call, blank for a null column or a closed table, so no
    // earlier name lingers.
    for (TResponsavel &r : Responsaveis) {
        const vx::Field *campo = cdsVD_Parametro.active() ? cdsVD_Parametro.fieldByName(QString::fromLatin1(r.Coluna)) : nullptr;
        QString nome;
        if (campo && !campo->isNull()) {
            // A name that cannot be read is shown blank, as an unknown user is.
            try {
                nome = Retornar_Descricao_Entidade(static_cast<int>(campo->asInteger()));
            } catch (const std::exception &) {
                nome.clear();
            }
        }
        r.Nome->setText(nome);
    }
}

void registerWindows_UfrmVD_Parametro()
{
    vx::registerWindow<TfrmVD_Parametro>(QStringLiteral("TfrmVD_Parametro"));
}
