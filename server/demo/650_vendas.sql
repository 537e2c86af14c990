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
VALUES (1, 8, 2, 7, 8, 3, 7, 500.00, 30, 5.00, 48, 'demo;ana.souza');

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

-- Sales orders of the head office. The demo user issued 6501 (not finalised) and 6505
-- (approved), approves 6502 at management and 6504 at board level, and answers for credit
-- (behaviour 163), so 6503 waits for him too. 6501 holds a pending item priced below its
-- quotation, a served, a cancelled, a force-liquidated and a by-pieces item; 6502 goes to a
-- final consumer in Minas Gerais, issued in 2016 with the FCP share; 6504 goes to the free
-- trade zone (destination 5); 6506 is for a customer blocked for sales. Condition 6501 pays in
-- 30 and 45 days, half each.
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Descricao_Cond_Pagto,
                                   Cond_Pagto_Disponivel, Data_Pre_Fixada, Disponivel_para_Op_de_Compra,
                                   Disponivel_para_Op_de_Venda, Informar_Depto_Financeiro)
VALUES (6501, 1, '30/45 DIAS', 'Duas parcelas: 30 e 45 dias, metade cada', 'S', 'N', 'N', 'S', 'N');

INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
                                        Percentual_Pagamento)
VALUES (6501, 1, 1, 30, 50.00), (6501, 2, 1, 45, 50.00);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (6501, 1, 'Caldeiraria Ômega', 'Caldeiraria Ômega Ltda', '61987654000145', 'J', '635000111112', 'Rua das Caldeiras', 210,
        'Vila Industrial', '09760000', 55, 35, 3548708, 1, 'N', 'S', 'N', 'N', 'N', 'N', 'nfe@caldeirariaomega.example', '11', '30240537');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (6501, 1, 1, 2, 1, 1, '2024-05-10 09:00:00', 1, 6501, 1, 1, 'OC-4471', 'Entregar pela manhã', 1, 8, NULL, NULL, NULL,
        7, NULL, 0.50, 1, 'N', 1),
       (6502, 1, 3, 3, 1, 2, '2016-03-01 10:30:00', 3, 2, 2, 1, 'MG-2016-01', 'Consumidor final', 2, 1, NULL, NULL, NULL, 7,
        NULL, 0, 1, 'N', 1),
       (6503, 1, 1, 1, 1, 1, '2024-05-12 14:00:00', 3, 3, 1, 2, NULL, 'Aguardando o crédito', 3, 8, '2024-05-13 08:00:00',
        NULL, NULL, 7, NULL, 0.50, 1, 'N', 1),
       (6504, 1, 6, 6, 1, 5, '2024-05-14 11:00:00', 3, 2, 2, 3, 'ZFM-88', 'Zona Franca de Manaus', 4, 8, '2024-05-15 09:00:00',
        2, '2024-05-15 15:00:00', 1, NULL, 0, 1, 'N', 1),
       (6505, 1, 1, 1, 1, 1, '2024-04-02 16:00:00', 1, 2, 1, 1, 'OC-4302', 'Pedido aprovado', 9, 8, '2024-04-03 08:00:00', 2,
        '2024-04-03 10:00:00', 7, '2024-04-03 11:00:00', 0.50, 1, 'S', 1),
       (6506, 1, 6501, 6501, 1, 1, '2024-05-16 08:30:00', 1, 2, 1, 1, NULL, 'Cliente bloqueado pelo crédito', 1, 8, NULL, NULL,
        NULL, 7, NULL, 0, 1, 'N', 1);

-- The destination of the orders of Caldeiraria Ômega.
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 6501, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ICMS_Interest_Perc_FCP, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV,
                            ID_Resp_Cancelamento_Item_PV, Data_Cancelamento_Item_PV, ID_Motivo_Cancel_Item_PV,
                            ID_Embalagem, Emitir_Certificado, Peso_Maximo_Rolo_PV, Peso_Maximo_Palete_PV, Espessura_PV,
                            Largura_PV, Comprimento_PV)
VALUES (6501, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1.000, 'TON', 1000, 1000.00, 0, 10, 18, 0, NULL, 1, 'N', NULL,
        NULL, NULL, NULL, 9701, 'S', 8.000, 10.000, 1.50, 1200, 3000),
       (6501, 2, 1, 2, 'CHAPA SAE 1008 2,00 x 1200 x 3000 DO', 2.500, 'TON', 4200, 10500.00, 2.500, 5, 18, 0, NULL, 3, 'N', NULL,
        NULL, NULL, NULL, 9701, 'S', 0, 5.000, 2.00, 1200, 3000),
       (6501, 3, 1, 4, 'BOBINA SAE 1008 1,50 x 1200', 0.800, 'TON', 5100, 4080.00, 0, 5, 18, 0, NULL, 2, 'N', NULL, 1,
        '2024-05-11 10:00:00', 2, 9702, 'N', 0, 2.000, 1.50, 1200, 0),
       (6501, 4, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1.200, 'TON', 4800, 5760.00, 1.150, 10, 18, 0, NULL, 3, 'N', NULL, 1,
        '2024-05-20 17:00:00', NULL, 9701, 'S', 1.500, 2.000, 1.50, 1200, 3000),
       (6501, 5, 1, 7, 'SUCATA DE TERCEIROS MISTA', 0.600, 'TON', 5500, 3300.00, 0, 10, 18, 0, NULL, 1, 'S', 120, NULL, NULL,
        NULL, 9703, 'S', 0.500, 1.000, 0, 0, 0),
       (6502, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1.000, 'TON', 1000, 1000.00, 0, 10, 12, 0, 2, 1, 'N', NULL, NULL,
        NULL, NULL, 9701, 'S', 6.000, 8.000, 1.50, 1200, 3000),
       (6503, 1, 1, 2, 'CHAPA SAE 1008 2,00 x 1200 x 3000 DO', 3.000, 'TON', 4300, 12900.00, 0, 5, 18, 0, NULL, 1, 'N', NULL, NULL,
        NULL, NULL, 9701, 'S', 0, 6.000, 2.00, 1200, 3000),
       (6504, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1.000, 'TON', 1000, 1000.00, 0, 10, 7, 0, NULL, 1, 'N', NULL, NULL,
        NULL, NULL, 9701, 'S', 8.000, 10.000, 1.50, 1200, 3000),
       (6505, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 5.000, 'TON', 3900, 19500.00, 5.000, 10, 18, 0, NULL, 3, 'N',
        NULL, NULL, NULL, NULL, 9701, 'S', 10.000, 12.000, 1.50, 1200, 3000),
       (6506, 1, 1, 2, 'CHAPA SAE 1008 2,00 x 1200 x 3000 DO', 1.000, 'TON', 5000, 5000.00, 0, 10, 18, 0, NULL, 1, 'N', NULL, NULL,
        NULL, NULL, 9701, 'S', 0, 0, 2.00, 1200, 3000);

-- The quotation 6501's first item came from, priced higher than the order took it.
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT,
                        Razao_Social_do_Cliente, ID_Terceiro, ID_Representante, Descricao_Material_Cotacao, Espessura_CT,
                        Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, ID_Status_Cotacao_Venda, Data_Emissao_CT,
                        ID_Resp_Emissao_CT, ID_Tipo_Distribuicao, ID_Responsavel_Frete, Aliquota_ICMS_Item_CT, Material_Decapado,
                        Quantidade_Cotacao_Item_CT)
VALUES (6501, 1, 6501, 1, 1080, 'Forjaria Alfa', 1, 1, 'CHAPA SAE 1008 1,50 X 1200', 1.50, 1200, 1, 10, 3,
        '2024-05-08 10:00:00', 1, 1, 2, 18, 'N', 10.000);

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 53, 'S'), (1, 1, 74, 'S'), (1, 1, 98, 'S'), (1, 1, 160, 'S'), (1, 1, 163, 'S');

-- Gabriela Gerente and Fábio Diretor, the management and board approvers of the head office's
-- orders, enter the head office and its sales order window to approve them (the demo user
-- approves the credit).
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S'), (1, 8, 'S');

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E
WHERE M.Nome_Menu = 'VD_Pedido_Venda' AND E.ID_Entidade IN (7, 8);

-- Header editing: the customers with technical sheets (orders can be entered for them), the
-- destinations they may buy with (Chapas Amazônia, with its SUFRAMA number, the free trade
-- zone), a delivery party without a state registration ("ISENTO", refused in triangular
-- operations), an exchange order of Usina Norte with its exchange 1, and the approved 6505
-- already released to the expedition (status 2), which keeps its parties and type.
-- Customer 1 also has the address its quality certificates are mailed to.
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Numero_Lote_Fornecedor_EtiqFinal, Peso_Maximo_Fardo_FT,
                                      EMail_Destino_Certif_Qualidade)
VALUES (1, 1, 'S', 1000.000, 'qualidade@alfa.example'), (1, 3, 'N', 1000.000, NULL), (1, 6, 'N', 1500.000, NULL);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (6502, 1, 'Armazém Isento', 'Armazém Geral Isento Ltda', '61987654000226', 'J', 'ISENTO', 'Rodovia dos Armazéns', 4000,
        'Distrito Industrial', '09770000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@armazemisento.example', '11', '30240574');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (6502, 3);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 1, 1, '2024-01-15 10:00:00', 1, 'S'), (1, 3, 2, '2024-01-15 10:00:00', 1, 'S'),
       (1, 6, 5, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, ID_Troca, Liberado_para_Expedicao,
                       ID_Origem_Compra, Valor_Min_Dupl_Liberado_PV, Valor_Min_Dupl_Liberado_Fat)
VALUES (6507, 1, 3, 3, 1, 2, '2025-02-04 09:00:00', 1, 6501, 2, 1, 'TR-0001', 'Troca de bobinas com a usina', 1, 8, 7, 0, 2, 1,
        'S', 1, 'N', 'N');

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Terceiro,
                          ID_Status_Expedicao, Quantidade_Liberada, Data_Inclusao, ID_Resp_Inclusao, Quantidade_Bruta_Liberada, ID_Entrada_Saida)
VALUES (6501, 1, 6505, 1, '2024-04-10 00:00:00', 1, 2, 5.000, '2024-04-08 08:00:00', 1, 5.050, 1);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (13, 'Liberar PV para Expedição', 'Liberar pedidos de venda para a expedição');
