/*
 * Builds and reads the account selection that a printing window owns: an in-memory dataset of
 * accounts and six group boxes. Criar_Contas_Selecionadas must run first, because the other
 * functions rely on its fields. Rows then come from the chart search, and ticking a box empties
 * them. At print time the window reads both sides through Codigos_das_Contas and Grupos_Marcados.
 */
#include "client/accounting/Selecao_de_Contas.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"

#include <QCheckBox>
#include <QPushButton>

void Criar_Contas_Selecionadas(vx::ClientDataSet &Contas)
{
    using FT = vx::FieldType;
    vx::declareFields(Contas, {{"ID_Conta_Contabil", "Conta Contábil", FT::String, 20},
                               {"Descricao_Conta_Contabil", "Descrição Conta Contábil", FT::String, 60}});
    Contas.createDataSet();
}

void Acrescentar_Contas_da_Procura(QWidget *Dono, vx::ClientDataSet &Contas, bool Totalizadoras)
{
    TfrmCT_Procura_Plano_Conta procura(Dono);
    procura.Permitir_Multipla_Selecao_de_Contas_Contabeis = true;
    procura.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras = Totalizadoras;
    vx::showModal(procura);
    const QString escolhidas = procura.ID_Conta_Contabil.trimmed();
    // Leaves the list untouched. Without this test, split on an empty text would still yield one
    // empty piece and a blank row would be appended.
    if (escolhidas.isEmpty())
        return;
    // Appended to those already chosen, a code chosen twice listed twice.
    for (const QString &codigo : escolhidas.split(QLatin1Char(','))) {
        const QString descricao = Select_Generico_Valor_SCT(
                                      QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Empresa = %1    and ID_Conta_Contabil = %2")
                                          .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(codigo.trimmed())))
                                      .trimmed();
        Contas.appendRecord({vx::Value(codigo.trimmed()), vx::Value(descricao)});
    }
}

QStringList Codigos_das_Contas(vx::ClientDataSet &Contas)
{
    QStringList codigos;
    for (Contas.first(); !Contas.eof(); Contas.next())
        codigos << Contas.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString().trimmed();
    return codigos;
}

QString Lista_Quotada(const QStringList &Valores)
{
    QStringList quotados;
    // No values give an empty text, and "In ()" is not valid SQL, so a caller building such a
    // condition needs at least one value.
    for (const QString &v : Valores)
        quotados << vx::sqlText(v);
    return quotados.join(QStringLiteral(", "));
}

QList<QCheckBox *> Montar_Grupos_de_Conta(vx::FormBuilder &form, QWidget *Dono, QPushButton *const &Selecionar, vx::ClientDataSet &Contas)
{
    auto linha = form.group(QStringLiteral("gbGrupo_de_Conta"), QStringLiteral("Grupo de Conta")).row();
    QList<QCheckBox *> grupos;
    // The order is a contract: Grupos_Marcados derives each group number from the box's position
    // here.
    for (const auto &[nome, legenda] : {std::pair{"cbAtivo", "Ativo"}, std::pair{"cbPassivo", "Passivo"}, std::pair{"cbReceitas", "Receitas"},
                                        std::pair{"cbDespesas", "Despesas"}, std::pair{"cbTransitorias", "Transitórias"},
                                        std::pair{"cbAuxiliares", "Auxiliares"}})
        grupos << Caixa_de_Opcao(linha, QString::fromLatin1(nome), QString::fromUtf8(legenda));
    linha.stretch();
    // The button is made after the boxes: it is read when a box is clicked.
    for (QCheckBox *g : grupos)
        QObject::connect(g, &QCheckBox::toggled, Dono, [grupos, &Selecionar, &Contas] {
            // Selecionar and Contas are captured by reference, so the caller's pointer variable
            // and dataset must outlive these connections, and no box may be toggled before the
            // button is assigned.
            const bool algum = !Grupos_Marcados(grupos).isEmpty();
            Selecionar->setEnabled(!algum);
            if (algum)
                Contas.emptyDataSet();
        });
    return grupos;
}

QStringList Grupos_Marcados(const QList<QCheckBox *> &Grupos)
{
    QStringList numeros;
    // Position plus one is the group number: with cbAtivo and cbReceitas ticked, indexes 0 and 2
    // give "1" and "3".
    for (int i = 0; i < Grupos.size(); ++i)
        if (Grupos[i]->isChecked())
            numeros << QString::number(i + 1);
    return numeros;
}
