-- Sales: the order types (ids with fixed roles: 2 and 5 exchange, 3 to 5 not offered to
-- everyone, 6 processing, 7, 9 and 10 future delivery, 8 transfer, 11 processing return),
-- the ten order statuses, two cancellation reasons per company and the head office's sales
-- parameters (the branch has none, so its window offers Incluir). The demo user holds the
-- registers' menu items in the head office only, and behaviour 46 there.
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel, Ordem_de_Visualizacao)
VALUES (1, 'Venda Normal', 'S', 1), (2, 'Troca', 'S', 2), (3, 'Venda Especial', 'N', 3), (4, 'Venda Entrega ao Cliente', 'N', 4),
       (5, 'Troca Entrega ao Cliente', 'N', 5), (6, 'Serviços de Beneficiamento', 'S', 6), (7, 'Entrega Futura', 'S', 7),
       (8, 'Transferência', 'S', 8), (9, 'Entrega Futura Exportação', 'S', 9), (10, 'Entrega Futura Sem Transferência', 'S', 10),
       (11, 'Beneficiamento Retorno Sem Condições', 'S', 11);

INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda)
VALUES (1, 'Não Finalizado'), (2, 'Aguardando Aprov. Gerência'), (3, 'Aguardando Aprov. Crédito'),
       (4, 'Aguardando Aprov. Diretoria'), (5, 'Encerrado'), (6, 'Reprovado pela Gerência'), (7, 'Reprovado pelo Crédito'),
       (8, 'Reprovado pela Diretoria'), (9, 'Aprovado'), (10, 'Faturado');

INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento)
VALUES (1, 1, 'Preço acima do concorrente'), (1, 2, 'Prazo de entrega'), (2, 1, 'Cliente desistiu da compra'),
       (2, 2, 'Material fora de especificação');

INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Credito, ID_Responsavel_Diretoria,
                          ID_Resp_Padrao_Alteracao_PV, ID_Responsavel_Suprimentos, ID_Resp_Aprov_PV_Nao_Disp,
                          Valor_Minimo_Duplicata_PV, Dias_Sem_Prod_Aprov_Diretoria, Perc_Tolerancia_Liquidacao_PV,
                          Qtde_Horas_Desat_Reserva_Repr, EMail_Resp_Liquid_Cancel_PV)
VALUES (1, 8, 2, 7, 8, 3, 7, 500.00, 30, 5.00, 48, 'demo;');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (46, 'Tolerância Liquidação PV', 'Alterar o % de tolerância para liquidação de pedidos de venda'),
       (48, 'Ocultar Preços PV', 'Não visualizar os preços dos pedidos de venda'),
       (53, 'Alterar PV Aprovados', 'Alterar pedidos de venda aprovados'),
       (74, 'Aprovar PV Diretoria', 'Aprovar pedidos de venda no nível da diretoria'),
       (76, 'Tipos de PV Não Disponíveis', 'Emitir pedidos de venda de tipos não disponíveis'),
       (98, 'Devolver PV ao Emissor', 'Devolver pedidos de venda aprovados ao emissor'),
       (160, 'Comissão do PV', 'Alterar o percentual de comissão de pedidos de venda'),
       (163, 'Aprovação de Crédito PV', 'Aprovar o crédito de pedidos de venda');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 46, 'S');
