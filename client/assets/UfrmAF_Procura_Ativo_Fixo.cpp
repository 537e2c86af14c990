/*
 * Lists the assets of one product that have no write-off date and hands the double-clicked one
 * back to the caller. The inputs come as members or as window properties, are read at the first
 * show, and settle the company and product of the one select that fills the grid, so they have to
 * be set before then. The double click copies the row into the output members and accepts; done()
 * then leaves those members as properties, however the window closes.
 */
#include "client/assets/UfrmAF_Procura_Ativo_Fixo.h"

#include "client/assets/Consultas_Ativo_Fixo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <utility>

TfrmAF_Procura_Ativo_Fixo::TfrmAF_Procura_Ativo_Fixo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAF_Procura_Ativo_Fixo"));
    setWindowTitle(QStringLiteral("Ativos Fixo"));
    vx::FormBuilder form(this);
    dbgAtivos = form.add(QStringLiteral("dbgAtivos"), new vx::DBGrid(&dsAtivos), QStringLiteral("Ativos Fixo"));
    dbgAtivos->setReadOnly(true);
    const QString valor = QStringLiteral("0.00");
    dbgAtivos->setColumns({{QStringLiteral("ID_Ativo_Fixo"), QStringLiteral("Código"), 0, false},
                           {QStringLiteral("Identificador"), QStringLiteral("Identificador")},
                           {QStringLiteral("Descricao_Produto"), QStringLiteral("Descrição")},
                           {QStringLiteral("Descricao_Departamento"), QStringLiteral("Departamento")},
                           {QStringLiteral("Descricao_SubGrupo_Ativo_Fixo"), QStringLiteral("SubGrupo")},
                           {QStringLiteral("Data_Aquisicao"), QStringLiteral("Aquisição")},
                           {QStringLiteral("Valor_Aquisicao"), QStringLiteral("Valor Aquisição"), 0, true, {}, valor},
                           {QStringLiteral("Entradas"), QStringLiteral("Entradas"), 0, true, {}, valor},
                           {QStringLiteral("Valor_Atual_do_Bem"), QStringLiteral("Valor Atual"), 0, true, {}, valor},
                           {QStringLiteral("Propriedade_Atual"), QStringLiteral("Propriedade Atuall")},
                           {QStringLiteral("Data_da_Baixa"), QStringLiteral("Baixa")}});
    dbgAtivos->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
    dbgAtivos->onDoubleClick = [this] { dbgAtivosDblClick(); };
    resize(900, 400);
}

void TfrmAF_Procura_Ativo_Fixo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // std::exchange returns the old flag and sets it at once: the first show gets false and loads,
    // a later show of the same object gets true and keeps the list it has.
    if (std::exchange(shown_, true))
        return;
    vx::guarded([this] {
        // Both inputs have to be taken before the company is worked out, as the lines below read
        // the members.
        vx::takeProperty(this, "ID_Produto", ID_Produto);
        vx::takeProperty(this, "ID_Empresa_do_Ativo", ID_Empresa_do_Ativo);
        // With 3 as the current company, an input of 0 lists company 3 and keeps the product key,
        // while an input of 7 lists company 7 and needs the product looked up there.
        const int empresa = ID_Empresa_do_Ativo > 0 ? ID_Empresa_do_Ativo : frmMain->Empresa_Atual;
        qint64 produto = ID_Produto;
        // Text that is empty or not a number becomes 0 in toLongLong, and the list is then asked
        // for product 0 instead of failing here.
        if (empresa != frmMain->Empresa_Atual) {
            // Products are registered per company: there, the one of the same description.
            produto = Select_Generico_Valor_SFA(
                          QStringLiteral("Select ID_Produto  From CE_Produto  Where ID_Empresa = %1    and RTrim(Descricao_Produto) = "
                                         "(Select RTrim(Descricao_Produto)  From CE_Produto  Where ID_Produto = %2)")
                              .arg(vx::sqlNumber(empresa), vx::sqlNumber(ID_Produto)))
                          .trimmed()
                          .toLongLong();
        }
        namespace Tipo = vx::domain::Tipo_Movimento_Ativo;
        // %1, the sum of the entries, is used twice, and the current value is that sum less the
        // exits: 1000.00 in and 250.00 out give 750.00. The left joins keep an asset without
        // department or subgroup, showing an empty text. The single arg call fills every marker in
        // one pass, so the inserted sums are not searched for markers again.
        Abrir_Tabela(cdsAtivos, QStringLiteral("SCT"), QStringLiteral("dspAF_Ativo_Fixo"),
                     QStringLiteral("Select A.ID_Ativo_Fixo, A.Identificador, A.Data_Aquisicao, Cast(A.Valor_Aquisicao as decimal(18,2)) as "
                                    "Valor_Aquisicao, A.Propriedade_Atual, A.Data_da_Baixa,"
                                    " IsNull(D.Descricao_Departamento, '') as Descricao_Departamento,"
                                    " IsNull(S.Descricao_SubGrupo_Ativo_Fixo, '') as Descricao_SubGrupo_Ativo_Fixo,"
                                    " Cast(%1 - %2 as decimal(18,2)) as Valor_Atual_do_Bem, Cast(%1 as decimal(18,2)) as Entradas,"
                                    " P.Descricao_Produto"
                                    "  From AF_Ativo_Fixo A"
                                    "  Inner Join CE_Produto P On P.ID_Produto = A.ID_Produto"
                                    "  Left Join AF_Departamento D On D.ID_Departamento = A.ID_Departamento"
                                    "  Left Join AF_SubGrupo S On S.ID_SubGrupo_Ativo_Fixo = A.ID_SubGrupo_Ativo_Fixo"
                                    "  Where A.ID_Empresa = %3    and A.ID_Produto = %4    and A.Data_da_Baixa Is Null")
                         .arg(Soma_Movimentos_Ativo(Tipo::Entradas), Soma_Movimentos_Ativo(Tipo::Saidas), vx::sqlNumber(empresa), vx::sqlNumber(produto)));
    });
}

void TfrmAF_Procura_Ativo_Fixo::dbgAtivosDblClick()
{
    // A double click with no row to take leaves the window open and the outputs as they were.
    if (!cdsAtivos.active() || cdsAtivos.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsAtivos.fieldByName(QString::fromLatin1(nome)); };
    Identificador = campo("Identificador")->asString().trimmed();
    ID_Ativo_Fixo = int(campo("ID_Ativo_Fixo")->asInteger());
    Valor_Atual_do_Bem = campo("Valor_Atual_do_Bem")->asFloat();
    Entradas = campo("Entradas")->asFloat();
    // Has to come last: accept() runs done(), which publishes the members filled above.
    accept();
}

void TfrmAF_Procura_Ativo_Fixo::done(int result)
{
    // QDialog brings both accept() and reject() through done(), so a cancelled search leaves
    // properties too, with whatever the members hold. They are set before the base call because
    // that call ends the dialog, and the caller may read them right after it.
    setProperty("Identificador", Identificador);
    setProperty("ID_Ativo_Fixo", ID_Ativo_Fixo);
    setProperty("Valor_Atual_do_Bem", Valor_Atual_do_Bem);
    setProperty("Entradas", Entradas);
    QDialog::done(result);
}

void registerWindows_UfrmAF_Procura_Ativo_Fixo()
{
    vx::registerWindow<TfrmAF_Procura_Ativo_Fixo>(QStringLiteral("TfrmAF_Procura_Ativo_Fixo"));
}
